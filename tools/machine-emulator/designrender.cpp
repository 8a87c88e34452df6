/*
 * Turns a design stream into a picture of the dots it would strike, and keeps the text counters
 * that go with it. render() splits the stream with records(), lets each kind of record add its
 * dots in millimetres to one list, and only then sizes and paints the image, because the bounds
 * depend on all dots. counters() and stepCounters() walk the same records and give four bytes to
 * each that is not empty. Nothing is kept between calls; the caller holds the counter values and
 * hands them back in.
 */
#include "designrender.h"

#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QTransform>

#include <cmath>
#include <limits>

namespace {

// Stream positions are hundredths of a millimetre; glyph definitions are
// whole millimetres of a character drawn 25 mm high.
constexpr double UnitsPerMm = 100.0;
constexpr double GlyphDefinitionHeight = 25.0;
constexpr double StrokeDotPitchMm = 0.25;
constexpr double StrokeDotMm = 0.3;
constexpr double MarginMm = 2.0;
// A symbol's dots are struck a little larger than their pitch, so that
// neighbouring dots join as on a marked part.
constexpr double SymbolDotOverlap = 1.3;
// Longest side of the picture in pixels; a larger design is drawn at a smaller scale.
constexpr int LargestSide = 6000;

// Place of the record count in the stream. The record offsets in the table behind it are counted
// from here too, while the places below are within a record.
constexpr int CountAt = 176;
constexpr int TextFieldAt = 2;
constexpr int TextFieldWidth = 101;
constexpr int GlyphLengthAt = 141;
constexpr int GlyphDefinitionsAt = 143;
constexpr int OutlineHeaderSize = 55;

struct Dot
{
    QPointF at; // millimetres
    double size = StrokeDotMm;
};

// The three readers give -1 when a byte is missing, so callers can test a field without checking
// the size first. u32() returns 64 bits to keep -1 apart from the value 0xFFFFFFFF.
int u8(const QByteArray& bytes, int at) { return at >= 0 && at < bytes.size() ? int(quint8(bytes.at(at))) : -1; }

int u16(const QByteArray& bytes, int at)
{
    if (at < 0 || at + 2 > bytes.size())
        return -1;
    return int(quint8(bytes.at(at))) | int(quint8(bytes.at(at + 1))) << 8;
}

qint64 u32(const QByteArray& bytes, int at)
{
    if (at < 0 || at + 4 > bytes.size())
        return -1;
    qint64 value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | quint8(bytes.at(at + i));
    return value;
}

// Seven-bit two's complement: 0x3F is 63, 0x40 is -64 and 0x7F is -1.
int signed7(int bits) { return bits & 0x40 ? bits - 0x80 : bits; }

// Strikes dots evenly up to and including the end point, but not the start point. The number of
// steps is rounded up, so dots are never more than 0.25 mm apart: a line of 0.6 mm gets 3 steps of
// 0.2 mm. A line without length still gets one dot.
void strikeAlong(QList<Dot>& dots, const QPointF& from, const QPointF& to)
{
    const double length = QLineF(from, to).length();
    const int steps = qMax(1, int(std::ceil(length / StrokeDotPitchMm)));
    for (int i = 1; i <= steps; ++i)
        dots.append({ from + (to - from) * (double(i) / steps), StrokeDotMm });
}

// An outline: 4 bytes a point, x and y 15 bits each; the top bit of the
// first byte is clear on the first and the last point, the top bit of the
// third byte set on a point reached with the stylus down.
bool outlineDots(const QByteArray& record, QList<Dot>& dots)
{
    const int flag = u8(record, 41);
    const int length = u16(record, 52);
    if (flag < 0 || length < 0 || record.size() < OutlineHeaderSize + length || length % 4)
        return false;
    QList<QPointF> points;
    // Bit 7 of byte 0 set and of byte 2 clear: a stroke's end or the start
    // of the next one (see below).
    QList<bool> strokeEdge;
    for (int at = OutlineHeaderSize; at + 4 <= OutlineHeaderSize + length; at += 4) {
        const int b0 = u8(record, at), b1 = u8(record, at + 1), b2 = u8(record, at + 2), b3 = u8(record, at + 3);
        // The flag bits are masked off and the high byte comes first: 0x83 0xE8 gives 0x3E8 = 1000
        // hundredths, that is 10 mm.
        points.append(QPointF(((b0 & 0x7F) << 8 | b1) / UnitsPerMm, ((b2 & 0x7F) << 8 | b3) / UnitsPerMm));
        strokeEdge.append((b0 & 0x80) && !(b2 & 0x80));
    }
    if (flag == 3) {
        // Struck one dot a point: neighbouring modules touch.
        double pitch = std::numeric_limits<double>::max();
        for (int i = 0; i < points.size(); ++i) {
            for (int j = i + 1; j < points.size(); ++j) {
                const double d = QLineF(points.at(i), points.at(j)).length();
                // Points struck twice on the same spot must not bring the pitch down to 0.
                if (d > 1e-6)
                    pitch = qMin(pitch, d);
            }
        }
        // A single point has no neighbour to measure, so it takes the ordinary dot size.
        if (pitch == std::numeric_limits<double>::max())
            pitch = StrokeDotMm;
        for (const QPointF& p : qAsConst(points))
            dots.append({ p, pitch * SymbolDotOverlap });
        return true;
    }
    // The line goes on from the first point and from every point whose
    // flags say it continues. A stroke edge reached with the stylus down
    // ends its stroke (the stylus travels to the next point without
    // marking); reached without marking, it starts the next stroke.
    bool down = false;
    for (int i = 0; i + 1 < points.size(); ++i) {
        // With points A, B, C, D where B and C are edges: A to B is struck, B is reached with the
        // stylus down and so ends the stroke, B to C is travelled without marking, and C, reached
        // that way, starts the stroke to D.
        down = i == 0 || !strokeEdge.at(i) || !down;
        if (down)
            strikeAlong(dots, points.at(i), points.at(i + 1));
    }
    return true;
}

// Gives the digits that replace a code. Case matters: "@M@" is the month, "@m@" the minute. A
// counter is padded but never cut, so 37 with 4 digits gives "0037" and 12345 stays whole. An
// unknown code gives an empty string.
QString codeValue(const QString& token, qint64 counter, int digits, const QDateTime& now)
{
    const auto two = [](int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); };
    if (token == QLatin1String("@C@"))
        return QString::number(qMax<qint64>(0, counter)).rightJustified(qMax(0, digits), QLatin1Char('0'));
    if (token == QLatin1String("@D@"))
        return two(now.date().day());
    if (token == QLatin1String("@M@"))
        return two(now.date().month());
    if (token == QLatin1String("@Y@"))
        return two(now.date().year() % 100);
    if (token == QLatin1String("@h@"))
        return two(now.time().hour());
    if (token == QLatin1String("@m@"))
        return two(now.time().minute());
    if (token == QLatin1String("@s@"))
        return two(now.time().second());
    if (token == QLatin1String("@E@"))
        return QString::number(now.date().dayOfYear()).rightJustified(3, QLatin1Char('0'));
    return QString();
}

// A text with its glyph definitions: the text field is a mask in which "."
// takes the next glyph of the definitions and a code takes the digit
// glyphs that follow them.
bool glyphTextDots(const QByteArray& record, const QDateTime& now, QList<Dot>& dots)
{
    const int definitionsLength = u16(record, GlyphLengthAt);
    if (definitionsLength < 1 || record.size() < GlyphDefinitionsAt + definitionsLength)
        return false;
    const QByteArray definitions = record.mid(GlyphDefinitionsAt, definitionsLength);
    const int characters = u8(definitions, 0);
    // The ten digit glyphs 0 to 9 follow the text's own characters. Each glyph has a 3-byte table
    // entry, its width and a 2-byte offset, so the table must fit before any entry is read.
    const int glyphCount = characters + 10;
    if (1 + 3 * glyphCount > definitions.size())
        return false;

    QString mask = QString::fromLatin1(record.mid(TextFieldAt, TextFieldWidth));
    const int end = mask.indexOf(QLatin1Char('\r'));
    if (end >= 0)
        mask.truncate(end);

    const QPointF insertion(u16(record, 103) / UnitsPerMm, u16(record, 105) / UnitsPerMm);
    const double angle = u16(record, 107) / 10.0;
    const double height = u16(record, 109) / 10.0;
    const double widthScale = u8(record, 124) > 0 ? u8(record, 124) / 10.0 : 1.0;
    const double spacing = u8(record, 125) / 10.0;
    const qint64 counter = u32(record, 113);
    const int digits = u8(record, 129);
    // A height field of 50 is 5 mm, which scales the 25 mm definitions by 0.2.
    const double scale = height / GlyphDefinitionHeight;
    QTransform place;
    // The transform set last is applied first: a point is turned about the text's origin and then
    // moved to the insertion point. The angle is negated because a positive rotation runs
    // clockwise where y grows downwards.
    place.translate(insertion.x(), insertion.y());
    place.rotate(-angle);

    QList<int> glyphs;
    int nextCharacter = 0;
    // Mask "..@C@" with 2 characters, counter 7 and 2 digits: the dots give glyphs 0 and 1, and
    // "07" gives 2 + 0 and 2 + 7, so the list is 0, 1, 2, 9. Other mask characters add nothing,
    // nor do dots beyond the last character.
    for (int i = 0; i < mask.size(); ++i) {
        if (mask.at(i) == QLatin1Char('.')) {
            if (nextCharacter < characters)
                glyphs.append(nextCharacter++);
            continue;
        }
        if (mask.at(i) == QLatin1Char('@') && i + 2 < mask.size() && mask.at(i + 2) == QLatin1Char('@')) {
            for (const QChar digit : codeValue(mask.mid(i, 3), counter, digits, now))
                glyphs.append(characters + digit.digitValue());
            // Together with the loop's own step this passes the whole three-character code, also
            // one that gave no digits.
            i += 2;
        }
    }

    double pen = 0.0;
    for (const int glyph : qAsConst(glyphs)) {
        if (glyph < 0 || glyph >= glyphCount)
            continue;
        const int width = u8(definitions, 1 + 3 * glyph);
        // Stroke offsets count from the byte after the character count, hence the 1.
        int at = 1 + u16(definitions, 2 + 3 * glyph);
        QPointF previous;
        bool started = false;
        // A pair of zero bytes ends the glyph; the size test ends one whose strokes run to the end
        // of the definitions.
        while (at + 2 <= definitions.size()) {
            const int b0 = u8(definitions, at), b1 = u8(definitions, at + 1);
            at += 2;
            if (b0 == 0 && b1 == 0)
                break;
            // Glyph strokes grow upwards and the picture downwards, so y changes sign. The width
            // scale stretches x alone.
            const QPointF local(pen + signed7(b0 & 0x7F) * scale * widthScale, -signed7(b1 & 0x7F) * scale);
            const QPointF point = place.map(local);
            // The top bit of the first byte lifts the stylus: the point becomes the start of the
            // next line without being marked.
            const bool move = b0 & 0x80;
            if (!move && started)
                strikeAlong(dots, previous, point);
            else if (!move)
                dots.append({ point, StrokeDotMm });
            previous = point;
            started = true;
        }
        pen += width * scale * widthScale + spacing;
    }
    return true;
}

}

DesignDots DesignRender::render(const QByteArray& stream, const QDateTime& now)
{
    DesignDots result;
    // A stream too short to hold a count gives -1, and a design without records gives 0. Both end
    // here with a null image, unlike a design whose records strike nothing, which gets a small
    // white one.
    const int count = u8(stream, CountAt);
    if (u16(stream, 0) != stream.size() || count <= 0) {
        result.problem = QStringLiteral("no design");
        return result;
    }
    QList<Dot> dots;
    for (const QByteArray& record : records(stream)) {
        if (record.isEmpty())
            continue;
        bool drawn = false;
        switch (u8(record, 0)) {
        case 2:
            drawn = outlineDots(record, dots);
            break;
        case 3:
            dots.append({ QPointF(u16(record, 1) / UnitsPerMm, u16(record, 3) / UnitsPerMm), StrokeDotMm });
            drawn = true;
            break;
        case 5:
            drawn = glyphTextDots(record, now, dots);
            break;
        case 4:
            drawn = true; // the start switch strikes nothing
            break;
        // Kind 1 and unknown kinds land here and are counted as skipped. Empty records were passed
        // over above and are not counted.
        default:
            break;
        }
        if (!drawn)
            ++result.skipped;
    }
    if (dots.isEmpty()) {
        result.problem = QStringLiteral("nothing to strike");
        result.skipped = qMax(result.skipped, 0);
        result.image = QImage(64, 64, QImage::Format_RGB32);
        result.image.fill(Qt::white);
        return result;
    }

    QRectF bounds;
    for (const Dot& dot : qAsConst(dots)) {
        const QRectF area(dot.at.x() - dot.size / 2, dot.at.y() - dot.size / 2, dot.size, dot.size);
        bounds = bounds.isNull() ? area : bounds.united(area);
    }
    bounds.adjust(-MarginMm, -MarginMm, MarginMm, MarginMm);
    double pixelsPerMm = PixelsPerMm;
    const double longest = qMax(bounds.width(), bounds.height());
    // At 10 pixels a millimetre, a side of 800 mm would need 8000 pixels, so the scale drops to
    // 6000 / 800 = 7.5.
    if (longest * pixelsPerMm > LargestSide)
        pixelsPerMm = LargestSide / longest;
    result.image = QImage(qMax(1, int(std::ceil(bounds.width() * pixelsPerMm))),
                          qMax(1, int(std::ceil(bounds.height() * pixelsPerMm))), QImage::Format_RGB32);
    result.image.fill(Qt::white);
    QPainter painter(&result.image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Scale before translate: the painter applies the later one first, so the bounds' corner is
    // moved to the origin in millimetres and the result is then scaled to pixels.
    painter.scale(pixelsPerMm, pixelsPerMm);
    painter.translate(-bounds.topLeft());
    for (const Dot& dot : qAsConst(dots))
        painter.drawEllipse(dot.at, dot.size / 2, dot.size / 2);
    painter.end();
    result.dots = dots.size();
    return result;
}

QList<QByteArray> DesignRender::records(const QByteArray& stream)
{
    QList<QByteArray> found;
    const int count = u8(stream, CountAt);
    if (u16(stream, 0) != stream.size() || count <= 0)
        return found;
    for (int i = 0; i < count; ++i) {
        // A record ends where the next begins, and the last one ends with the stream. A missing
        // table entry reads as -1 and puts the start before CountAt, which the test below catches.
        const int start = CountAt + u16(stream, CountAt + 1 + 2 * i);
        const int end = i + 1 < count ? CountAt + u16(stream, CountAt + 3 + 2 * i) : stream.size();
        if (start < CountAt || end > stream.size() || end <= start)
            found.append(QByteArray());
        else
            found.append(stream.mid(start, end - start));
    }
    return found;
}

namespace {

constexpr int CounterValueAt = 113;
constexpr int CounterStopAt = 117;
constexpr int CounterIncrementAt = 126;
// The start value takes bytes 137 to 140, the last four of a whole text record.
constexpr int CounterStartAt = 137;
constexpr int TextRecordSize = 141;

// A whole text record whose text holds a counter code; a short record
// holds no counter (its fields would be read past its end).
bool hasCounter(const QByteArray& record)
{
    const int kind = u8(record, 0);
    return (kind == 1 || kind == 5) && record.size() >= TextRecordSize
        && record.mid(TextFieldAt, TextFieldWidth).contains("@C@");
}

void putU32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

}

QByteArray DesignRender::counters(const QByteArray& stream)
{
    QByteArray values;
    for (const QByteArray& record : records(stream)) {
        if (record.isEmpty())
            continue;
        // Records without a counter hold their place with zeros. A text starting at 5, an empty
        // record and a point give 8 bytes: 05 00 00 00 00 00 00 00.
        values.append(4, '\0');
        if (hasCounter(record))
            putU32(values, values.size() - 4, quint32(u32(record, CounterValueAt)));
    }
    return values;
}

QByteArray DesignRender::stepCounters(const QByteArray& stream, const QByteArray& current)
{
    const QByteArray start = counters(stream);
    // Equal size is the only test for a match. It also keeps every place used below inside the
    // values, since both walks pass over the same empty records.
    QByteArray values = current.size() == start.size() ? current : start;
    int at = 0;
    for (const QByteArray& record : records(stream)) {
        if (record.isEmpty())
            continue;
        if (hasCounter(record)) {
            quint32 value = quint32(u32(values, at)) + quint32(u8(record, CounterIncrementAt));
            const quint32 stop = quint32(u32(record, CounterStopAt));
            // The stop value itself is still marked: with stop 10 and increment 1, 9 goes to 10
            // and 10 goes to the start value. A stop of 0 means no limit.
            if (stop != 0 && value > stop)
                value = quint32(u32(record, CounterStartAt));
            putU32(values, at, value);
        }
        at += 4;
    }
    return values;
}
