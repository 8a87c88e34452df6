/*
 * Streams drawing text in place: underflow() walks code and value pairs in the current window and
 * points the get area at a run of kept ones. Once the window is used up it asks its source for
 * another, a role DxfFileWindows::next() can fill. That reads a chunk behind the carried start of
 * a line, compares it with the plan, cuts after the last line feed and applies edits. A window's
 * pointers hold only until the following next(), which reuses the buffers.
 */
#include "dxfoutlinelines.h"

#include <cstring>

DxfOutlineLines::int_type DxfOutlineLines::underflow()
{
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    for (;;) {
        if (m_next == m_end) {
            if (!m_nextWindow(&m_next, &m_end))
                return traits_type::eof();
            // The new window may be empty, as when next() finds no line feed in a chunk, so it is
            // tested again before use.
            continue;
        }
        const char* keptBegin = m_next;
        if (m_valueNext) {
            // The value of the pair whose code line ended the last window.
            m_valueNext = false;
            // Passed on untested: its code line has already gone to the reader, and dropping the
            // value would put codes and values out of step.
            m_next = lineEnd(m_next);
        } else {
            // Past the pairs left out, then as many kept pairs as follow.
            const char* valueEnd = nullptr;
            const char* codeEnd = nullptr;
            while (m_next < m_end && unneeded(m_next, &codeEnd, &valueEnd))
                m_next = valueEnd;
            keptBegin = m_next;
            // The length is tested before a pair is added, so a run may exceed KeptRun by part of
            // its last pair.
            while (m_next < m_end && !unneeded(m_next, &codeEnd, &valueEnd) && m_next - keptBegin < KeptRun) {
                m_next = valueEnd;
                m_valueNext = codeEnd == m_end;
            }
        }
        // A window of left-out pairs alone gives no run, and the read of *gptr() below needs at
        // least one character.
        if (keptBegin == m_next)
            continue;
        char* begin = const_cast<char*>(keptBegin);
        setg(begin, begin, const_cast<char*>(m_next));
        return traits_type::to_int_type(*gptr());
    }
}

const char* DxfOutlineLines::lineEnd(const char* line) const
{
    const void* feed = std::memchr(line, '\n', size_t(m_end - line));
    return feed ? static_cast<const char*>(feed) + 1 : m_end;
}

bool DxfOutlineLines::unneeded(const char* code, const char** codeEnd, const char** pairEnd) const
{
    unsigned int number = 0;
    const bool shortCode = dxfprescan::shortCodeLine(code, m_end, &number, codeEnd);
    if (!shortCode)
        *codeEnd = lineEnd(code);
    const char* valueEnd = *codeEnd < m_end ? lineEnd(*codeEnd) : m_end;
    *pairEnd = valueEnd;
    // A pair split by the window's end counts as needed whatever its code, since its value cannot
    // be skipped here.
    if (valueEnd == m_end && (valueEnd == *codeEnd || valueEnd[-1] != '\n'))
        return false;
    return shortCode ? dxfprescan::codeUnusedByOutline(number) : dxfprescan::codeUnusedByOutline(code, *codeEnd - 1);
}

namespace {

constexpr quint64 Prime1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 Prime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 Prime3 = 0x165667B19E3779F9ULL;

quint64 rotated(quint64 value, int bits) { return (value << bits) | (value >> (64 - bits)); }

quint64 word(const char* bytes)
{
    quint64 value;
    // Copied because the word may start at an unaligned address.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// One word into a lane: every bit of the word reaches the whole lane.
quint64 taken(quint64 lane, quint64 value) { return rotated(lane + value * Prime2, 31) * Prime1; }

}

quint64 DxfFileWindows::fingerprint(const char* bytes, int size)
{
    constexpr int Lanes = 4;
    constexpr int Stride = Lanes * int(sizeof(quint64));
    quint64 lane[Lanes] = { Prime1 + Prime2, Prime2, 0, 0 - Prime1 };
    int at = 0;
    for (; at + Stride <= size; at += Stride) {
        for (int k = 0; k < Lanes; ++k)
            lane[k] = taken(lane[k], word(bytes + at + k * 8));
    }
    quint64 print = quint64(size) * Prime3;
    for (int k = 0; k < Lanes; ++k)
        print = (print ^ taken(0, lane[k])) * Prime1 + Prime3;
    // For size 45 the lanes take bytes 0 to 31, this loop 32 to 39 and the next one 40 to 44
    // singly.
    for (; at + 8 <= size; at += 8)
        print = rotated(print ^ taken(0, word(bytes + at)), 27) * Prime1 + Prime3;
    for (; at < size; ++at)
        print = rotated(print ^ (quint64(static_cast<unsigned char>(bytes[at])) * Prime3), 11) * Prime1;
    // Every bit of the lanes and the tail reaches every bit of the print.
    print ^= print >> 33;
    print *= Prime2;
    print ^= print >> 29;
    print *= Prime3;
    print ^= print >> 32;
    return print;
}

DxfFileWindows::DxfFileWindows(const DxfFileChunks& file, const Chunks& chunks, const dxfprescan::Edits& edits)
    : m_file(file)
    , m_chunks(chunks)
    , m_edits(edits)
    , m_buffer(file.chunkSize() + CarryRoom, Qt::Uninitialized)
{
}

bool DxfFileWindows::stop()
{
    m_changed = true;
    // Moves past the last chunk, so later calls to next() return false too.
    m_chunk = qint64(m_chunks.size());
    return false;
}

bool DxfFileWindows::next(const char** begin, const char** end)
{
    if (m_chunk >= qint64(m_chunks.size()))
        return false;
    std::memmove(m_buffer.data(), m_buffer.constData() + m_carryFrom, size_t(m_carryLength));
    const int got = m_file.read(m_chunk, m_buffer.data() + m_carryLength);
    const auto& [planned, print] = m_chunks[size_t(m_chunk)];
    if (got != planned || fingerprint(m_buffer.constData() + m_carryLength, got) != print)
        return stop();
    ++m_chunk;
    const int total = m_carryLength + got;
    int whole = total;
    if (m_chunk < qint64(m_chunks.size())) {
        const void* feed = memrchr(m_buffer.constData(), '\n', size_t(total));
        // With no line feed the whole text is carried and the window is empty.
        whole = feed ? int(static_cast<const char*>(feed) - m_buffer.constData()) + 1 : 0;
        // Planned lines are never that long.
        if (total - whole > CarryRoom)
            return stop();
    }
    // The file offset of the buffer's first byte, by which edits are placed. If 100 bytes are read
    // first and the last line feed is byte 89, 90 go out, 10 are carried and the next window
    // starts at offset 90.
    const qint64 start = m_carryStart;
    m_carryFrom = whole;
    m_carryLength = total - whole;
    m_carryStart = start + whole;
    const char* text = m_buffer.constData();
    if (m_edits.editsWithin(start + whole)) {
        m_edited.resize(0);
        m_edits.apply(text, start, start + whole, &m_edited);
        *begin = m_edited.constData();
        *end = m_edited.constData() + m_edited.size();
    } else {
        *begin = text;
        *end = text + whole;
    }
    return true;
}
