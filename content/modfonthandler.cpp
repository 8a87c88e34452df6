#include "modfonthandler.h"

#include <QDebug>

#include <cstdint>

#include "bytecursor.h"
#include "contentlog.h"
#include "globals.h"

namespace {

// Bytes 5 and 7..12 of the header are not used.
constexpr std::size_t HeaderSize = 13;

// A real glyph has a few hundred steps at most; the cap keeps a file whose
// offsets point into long runs of flagged bytes from building huge paths.
constexpr int MaxStepsPerGlyph = 4096;

// A coordinate is the byte without its flag bit, read as 7-bit two's
// complement (-64..63).
int strokeCoordinate(std::uint8_t raw)
{
    int value = raw & 0x7F;
    if (value > 63)
        value -= 128;
    return value;
}

// Decodes one glyph's steps from the cursor's position to its end mark.
// A pen-up move (flag A) or a dot (flag B alone) right in front of the end
// mark is dropped; the fonts we ship repeat their last dot so none is lost.
QPainterPath decodeGlyph(ByteCursor& cursor, int code)
{
    QPainterPath path;
    for (int step = 0;; ++step) {
        if (step == MaxStepsPerGlyph) {
            qCDebug(lcContent) << "Font glyph" << code << "has no end mark within" << MaxStepsPerGlyph << "steps";
            break;
        }
        std::uint8_t a = 0;
        std::uint8_t b = 0;
        if (!cursor.readU8(a) || !cursor.readU8(b)) {
            qCDebug(lcContent) << "Font glyph" << code << "runs past the end of the file";
            break;
        }
        const bool flagA = a > 127;
        const bool flagB = b > 127;
        if (!flagA && !flagB)
            break;
        const QPointF point(strokeCoordinate(a), -strokeCoordinate(b));
        std::uint8_t nextA = 0;
        std::uint8_t nextB = 0;
        const bool nextLive = cursor.peekU8(nextA, 0) && cursor.peekU8(nextB, 1) && (nextA > 127 || nextB > 127);
        if (flagA && flagB) {
            path.lineTo(point);
        } else if (flagA) {
            if (nextLive)
                path.moveTo(point);
        } else if (nextLive) {
            if (path.elementCount() > 0)
                path.lineTo(point);
            else
                path.moveTo(point);
        }
    }
    return path;
}

}

MODFontHandler::MODFontHandler(QObject* parent)
    : StrokeFontReader(parent)
{
}

MODFontHandler::MODFontHandler(QString fontfilename)
    : StrokeFontReader(nullptr)
{
    setfontfilename(fontfilename);
}

MODFontHandler::~MODFontHandler() = default;

void MODFontHandler::clearGlyphs()
{
    glyphs.clear();
    firstIndexOfCode.clear();
}

bool MODFontHandler::loadFromBytes(const QByteArray& bytes)
{
    clear();
    ByteCursor cursor(bytes);
    std::int16_t count = 0;
    std::uint8_t firstByte = 0;
    std::uint16_t base = 0;
    std::uint8_t topByte = 0;
    if (!cursor.readI16LE(count) || !cursor.readU8(firstByte) || !cursor.readU16LE(base) || !cursor.skip(1)
        || !cursor.readU8(topByte) || !cursor.seek(HeaderSize)) {
        qCDebug(lcContent) << "Font header is shorter than" << HeaderSize << "bytes";
        return false;
    }
    const int first = static_cast<std::int8_t>(firstByte);
    if (count < 0 || first < 0 || first + count > CodeRoom) {
        qCDebug(lcContent) << "Font header names codes outside 0.." << CodeRoom - 1 << ": first" << first << "count"
                           << count;
        return false;
    }
    // Glyph strokes start at base + offset - 1: a base of 0 would put a
    // glyph with offset 0 in front of the file.
    if (base == 0) {
        qCDebug(lcContent) << "Font header has a stroke base of 0";
        return false;
    }
    // The height of every text is divided by the top.
    if (topByte == 0) {
        qCDebug(lcContent) << "Font header has a top of 0";
        return false;
    }

    QVector<std::uint16_t> offsets(count);
    QVector<std::uint8_t> widths(count);
    for (int i = 0; i < count; ++i) {
        if (!cursor.readU16LE(offsets[i])) {
            qCDebug(lcContent) << "Font offset table runs past the end of the file";
            return false;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (!cursor.readU8(widths[i])) {
            qCDebug(lcContent) << "Font width table runs past the end of the file";
            return false;
        }
    }

    glyphs.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int code = first + i;
        const std::size_t start = std::size_t(base) + offsets[i] - 1;
        if (!cursor.seek(start) || cursor.atEnd()) {
            qCDebug(lcContent) << "Font glyph" << code << "starts past the end of the file";
            clear();
            return false;
        }
        Glyph glyph;
        glyph.code = code;
        glyph.width = widths[i];
        glyph.path = decodeGlyph(cursor, code);
        firstIndexOfCode.insert(code, glyphs.size());
        glyphs.append(glyph);
    }
    top = topByte;
    loaded = true;
    return true;
}

const MODFontHandler::Glyph* MODFontHandler::findGlyph(uint code) const
{
    if (code >= uint(CodeRoom))
        return nullptr;
    const auto found = firstIndexOfCode.constFind(int(code));
    return found == firstIndexOfCode.constEnd() ? nullptr : &glyphs[found.value()];
}

QString MODFontHandler::getfontfilename() { return fileName; }

QPainterPath MODFontHandler::getglyphpath(uint glyphIndex)
{
    const Glyph* glyph = findGlyph(glyphIndex);
    return glyph ? glyph->path : QPainterPath();
}

double MODFontHandler::getglyphwidth(uint glyphIndex)
{
    const Glyph* glyph = findGlyph(glyphIndex);
    return glyph ? glyph->width : 0.0;
}

int MODFontHandler::GetGlyphNumber(int listindx)
{
    if (listindx < 0 || listindx >= glyphs.size())
        return 0;
    return glyphs[listindx].code;
}

int MODFontHandler::GetGlyphListCount() { return glyphs.size(); }

bool MODFontHandler::isvalidglyph(uint glyphIndex)
{
    const Glyph* glyph = findGlyph(glyphIndex);
    return glyph && glyph->path.elementCount() > 0;
}

int MODFontHandler::getcharcode(int ccode) { return ccode < 0 ? ccode + 256 : ccode; }
