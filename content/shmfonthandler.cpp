#include "shmfonthandler.h"

#include <QDebug>
#include <QLoggingCategory>

#include <cstdint>

#include "bytecursor.h"
#include "contentlog.h"
#include "globals.h"

namespace {

// One line per glyph request is too chatty for the normal log; enable it
// with QT_LOGGING_RULES="brivolte.fonts.glyphs.debug=true".
Q_LOGGING_CATEGORY(lcGlyphRequests, "brivolte.fonts.glyphs", QtInfoMsg)

constexpr std::size_t HeaderSize = 4;
constexpr std::size_t DirectoryEntrySize = 8;
constexpr std::size_t StepSize = 5;

}

shmfonthandler::shmfonthandler(QObject* parent)
    : StrokeFontReader(parent)
{
}

shmfonthandler::shmfonthandler(QString fontfilename)
    : StrokeFontReader(nullptr)
{
    setfontfilename(fontfilename);
}

shmfonthandler::~shmfonthandler() = default;

void shmfonthandler::clearGlyphs()
{
    content.clear();
    dotFlag = 0;
    glyphs.clear();
    firstIndexOfCode.clear();
}

bool shmfonthandler::loadFromBytes(const QByteArray& bytes)
{
    clear();
    ByteCursor cursor(bytes);
    std::uint16_t count = 0;
    std::uint8_t topByte = 0;
    std::uint8_t flag = 0;
    if (!cursor.readU16LE(count) || !cursor.readU8(topByte) || !cursor.readU8(flag)) {
        qCDebug(lcContent) << "Font header is shorter than" << HeaderSize << "bytes";
        return false;
    }
    // The height of every text is divided by the top.
    if (topByte == 0) {
        qCDebug(lcContent) << "Font header has a top of 0";
        return false;
    }
    if (!cursor.has(std::size_t(count) * DirectoryEntrySize)) {
        qCDebug(lcContent) << "Font directory of" << count << "glyphs runs past the end of the file";
        return false;
    }
    glyphs.reserve(count);
    for (int i = 0; i < count; ++i) {
        Glyph glyph;
        cursor.readU16LE(glyph.code);
        cursor.readU16LE(glyph.length);
        cursor.readU32LE(glyph.offset);
        if (std::uint64_t(glyph.offset) + glyph.length > std::uint64_t(bytes.size())) {
            qCDebug(lcContent) << "Font glyph" << glyph.code << "has strokes past the end of the file";
            clear();
            return false;
        }
        if (!firstIndexOfCode.contains(glyph.code))
            firstIndexOfCode.insert(glyph.code, glyphs.size());
        glyphs.append(glyph);
    }
    // A deep copy: the caller may pass bytes it does not keep alive.
    content = QByteArray(bytes.constData(), bytes.size());
    top = topByte;
    dotFlag = flag;
    loaded = true;
    return true;
}

shmfonthandler::Glyph* shmfonthandler::findGlyph(uint code)
{
    const auto found = firstIndexOfCode.constFind(code);
    return found == firstIndexOfCode.constEnd() ? nullptr : &glyphs[found.value()];
}

QPainterPath shmfonthandler::getglyphpath(uint glyphIndex)
{
    qCDebug(lcGlyphRequests) << "Glyph Index =" << glyphIndex;
    Glyph* glyph = findGlyph(glyphIndex);
    if (!glyph)
        return QPainterPath();
    // An outline is built once, even when it comes out empty (a space).
    if (glyph->read)
        return glyph->path;

    ByteCursor cursor(content);
    QByteArray strokes;
    if (!cursor.seek(glyph->offset) || !cursor.readBytes(glyph->length, strokes))
        return QPainterPath(); // cannot happen: the range was checked at load
    ByteCursor steps(strokes);
    QPainterPath path;
    while (steps.has(StepSize)) {
        std::uint8_t type = 0;
        std::uint8_t xLow = 0, xHigh = 0, yLow = 0, yHigh = 0;
        steps.readU8(type);
        steps.readU8(xLow);
        steps.readU8(xHigh);
        steps.readU8(yLow);
        steps.readU8(yHigh);
        const QPointF point(getcharcode(xLow, xHigh), -getcharcode(yLow, yHigh));
        if (type == 1)
            path.moveTo(point);
        else if (type == 2)
            path.lineTo(point);
    }
    if (!steps.atEnd())
        qCDebug(lcContent) << "Font glyph" << glyph->code << "ends in an incomplete step; skipped";
    glyph->strokes = strokes;
    glyph->path = path;
    glyph->read = true;
    return path;
}

// The width is the outline's extent, so it is known only once the outline
// has been asked for.
double shmfonthandler::getglyphwidth(uint glyphIndex)
{
    const Glyph* glyph = findGlyph(glyphIndex);
    if (!glyph || !glyph->read)
        return 0.0;
    return glyph->path.boundingRect().width();
}

int shmfonthandler::GetGlyphNumber(int listindx)
{
    if (listindx < 0 || listindx >= glyphs.size())
        return 0;
    return glyphs[listindx].code;
}

int shmfonthandler::GetGlyphListCount() { return glyphs.size(); }

bool shmfonthandler::isvalidglyph(uint glyphIndex) { return findGlyph(glyphIndex) != nullptr; }

bool shmfonthandler::isdotfont() { return loaded && dotFlag == 1; }

// Two bytes, low first, as a signed count of hundredths; 32768 itself is
// read as +327.68.
double shmfonthandler::getcharcode(uchar byte1, uchar byte2)
{
    int value = byte1 + 256 * byte2;
    if (value > 32768)
        value -= 65536;
    return value / 100.0;
}
