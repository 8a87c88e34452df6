#ifndef BYTECURSOR_H
#define BYTECURSOR_H

#include <QByteArray>
#include <cstddef>
#include <cstdint>

// A read position over bytes from outside (font files, the design stream,
// machine replies). Every read checks what is left first: a short read
// returns false and leaves the value and position unchanged, so no reader
// ever indexes a raw buffer by hand.
class ByteCursor
{
public:
    ByteCursor(const char* data, std::size_t size)
        : bytes(reinterpret_cast<const std::uint8_t*>(data))
        , length(size)
    {
    }
    explicit ByteCursor(const QByteArray& data)
        : ByteCursor(data.constData(), std::size_t(data.size()))
    {
    }

    std::size_t size() const { return length; }
    std::size_t position() const { return offset; }
    std::size_t remaining() const { return length - offset; }
    bool has(std::size_t count) const { return count <= remaining(); }
    bool atEnd() const { return offset >= length; }

    // Moves to an absolute position; false (and no move) past the end.
    bool seek(std::size_t to)
    {
        if (to > length)
            return false;
        offset = to;
        return true;
    }
    bool skip(std::size_t count)
    {
        if (!has(count))
            return false;
        offset += count;
        return true;
    }

    bool readU8(std::uint8_t& value) { return readUnsigned(1, false, value); }
    bool readU16LE(std::uint16_t& value) { return readUnsigned(2, false, value); }
    bool readU16BE(std::uint16_t& value) { return readUnsigned(2, true, value); }
    bool readU32LE(std::uint32_t& value) { return readUnsigned(4, false, value); }
    bool readU32BE(std::uint32_t& value) { return readUnsigned(4, true, value); }
    bool readI16LE(std::int16_t& value)
    {
        std::uint16_t raw = 0;
        if (!readU16LE(raw))
            return false;
        value = static_cast<std::int16_t>(raw);
        return true;
    }
    bool readI16BE(std::int16_t& value)
    {
        std::uint16_t raw = 0;
        if (!readU16BE(raw))
            return false;
        value = static_cast<std::int16_t>(raw);
        return true;
    }
    bool readI32LE(std::int32_t& value)
    {
        std::uint32_t raw = 0;
        if (!readU32LE(raw))
            return false;
        value = static_cast<std::int32_t>(raw);
        return true;
    }
    // Copies count bytes; false when fewer are left.
    bool readBytes(std::size_t count, QByteArray& out)
    {
        if (!has(count))
            return false;
        out = QByteArray(reinterpret_cast<const char*>(bytes + offset), int(count));
        offset += count;
        return true;
    }
    // Looks at the byte at position + ahead without moving.
    bool peekU8(std::uint8_t& value, std::size_t ahead = 0) const
    {
        if (!has(ahead + 1))
            return false;
        value = bytes[offset + ahead];
        return true;
    }

private:
    template <typename T>
    bool readUnsigned(std::size_t width, bool bigEndian, T& value)
    {
        if (!has(width))
            return false;
        T result = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const std::size_t index = bigEndian ? i : width - 1 - i;
            result = static_cast<T>((result << 8) | bytes[offset + index]);
        }
        value = result;
        offset += width;
        return true;
    }

    const std::uint8_t* bytes = nullptr;
    std::size_t length = 0;
    std::size_t offset = 0;
};

#endif
