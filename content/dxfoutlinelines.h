#ifndef DXFOUTLINELINES_H
#define DXFOUTLINELINES_H

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <functional>
#include <streambuf>
#include <utility>
#include <vector>

#include "dxffilechunks.h"
#include "dxfprescan.h"

// Lets dxflib read repaired text without copying it, less the pairs no
// outline needs (dxfprescan::codeUnusedByOutline): two fifths of the pairs a
// current CAD program writes, each of which dxflib would copy into its table
// of values. The text comes in windows of whole lines (a drawing held in
// memory is one window, a file is read a chunk at a time); the lines must be
// as dxflib reads them: repaired, every line whole and ended by a line feed.
// Walks the pairs as dxflib does (a code line, then its value), across
// windows too.
class DxfOutlineLines : public std::streambuf
{
public:
    // Sets the next window; false after the last.
    using NextWindow = std::function<bool(const char** begin, const char** end)>;

    explicit DxfOutlineLines(NextWindow nextWindow)
        : m_nextWindow(std::move(nextWindow))
    {
    }

protected:
    int_type underflow() override;

private:
    static constexpr std::ptrdiff_t KeptRun = 1 << 16;

    const char* lineEnd(const char* line) const;
    // Whether the pair at `code` is left out; *pairEnd is where the next
    // pair starts. A pair is left out only whole (its value line ended).
    bool unneeded(const char* code, const char** codeEnd, const char** pairEnd) const;

    NextWindow m_nextWindow;
    const char* m_next = nullptr;
    const char* m_end = nullptr;
    bool m_valueNext = false;
};

// A file's text for DxfOutlineLines, read a chunk at a time into one buffer
// and edited as the plan made of the same chunks says. Each chunk must be
// the one planned (same length and fingerprint): a file changed between the
// two reads ends the text there, and changed() tells.
class DxfFileWindows
{
public:
    // Each planned chunk's length and fingerprint.
    using Chunks = std::vector<std::pair<int, quint64>>;

    // What tells a chunk read again from the one planned: 64 bits over all
    // its bytes, eight at a time in four independent lanes, so that it
    // costs a small part of reading the chunk (a byte-at-a-time hash was a
    // twentieth of a whole import, taken on both reads).
    static quint64 fingerprint(const char* bytes, int size);

    DxfFileWindows(const DxfFileChunks& file, const Chunks& chunks, const dxfprescan::Edits& edits);
    bool next(const char** begin, const char** end);
    bool changed() const { return m_changed; }

private:
    // Room for the start of a line that runs on into the next chunk.
    static constexpr int CarryRoom = 4096;
    bool stop();

    const DxfFileChunks& m_file;
    const Chunks& m_chunks;
    dxfprescan::EditCursor m_edits;
    QByteArray m_buffer;
    QByteArray m_edited;
    qint64 m_chunk = 0;
    int m_carryFrom = 0;
    int m_carryLength = 0;
    qint64 m_carryStart = 0;
    bool m_changed = false;
};

#endif
