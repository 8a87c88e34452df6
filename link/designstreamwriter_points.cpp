// Numbers, outline points, glyph points and the point lists of paths: the
// small encodings every record of the design byte stream is made of.
#include "designstreamwriter.h"

#include <QDebug>
#include <QLoggingCategory>

#include <cmath>

#include "commonfunctions.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinecommands.h"
#include "softwaredefaults.h"
#include "streamrefusal.h"
#include "textpathitem.h"

namespace {

// One line per point is far too much for the normal log: enable with
// QT_LOGGING_RULES="brivolte.stream.points.debug=true".
Q_LOGGING_CATEGORY(lcStreamPoints, "brivolte.stream.points", QtInfoMsg)

// The flag bit is the top bit of the high byte.
constexpr int OutlineLimit = 0x8000;
// Glyph coordinates are seven-bit two's complement, -64 being 0x40 and 63 being 0x3F, which leaves
// the top bit of each byte free for a flag.
constexpr int GlyphMinimum = -64;
constexpr int GlyphMaximum = 63;

// Both point-list makers flatten with this value, so outlines and glyphs are split alike; it is 0
// while gSoftDefaults is not set.
int curveResolution() { return gSoftDefaults ? gSoftDefaults->splineseg : 0; }

// Halves toward positive infinity.
long long roundedHalfUp(double value) { return static_cast<long long>(std::floor(value + 0.5)); }

const char* trueFalse(bool value) { return value ? "true" : "false"; }

}

QByteArray DesignStreamWriter::make_point(double value)
{
    return MachineCommands::make_point(MachineCommands::truncated(value));
}

// Low byte first: 300 goes out as 2C 01 00 00. A negative value gives four zero bytes, the same as
// 0.
QByteArray DesignStreamWriter::make_point_4bytes(int value)
{
    QByteArray bytes(4, '\0');
    if (value < 0)
        return bytes;
    for (int i = 0; i < 4; ++i)
        bytes[i] = char((quint32(value) >> (8 * i)) & 0xFF);
    return bytes;
}

// Packs x, then y, as magnitudes in tenths, high byte first and fifteen bits each. The two top
// bits tell the kind of point: both set for a drawn point, only that of x for a move, neither when
// lastpt is set, whatever moveto says. For x = 300 the tenths are 3000, or 0x0BB8, so the x bytes
// are 8B B8, or 0B B8 with lastpt. An empty result means the point was refused.
QByteArray DesignStreamWriter::makepltpoint(double x, double y, bool moveto, bool lastpt)
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        refusal.refuse(tr("An outline has a point that is not a number."));
        return QByteArray();
    }
    const int xTenths = MachineCommands::tenths(std::fabs(x));
    const int yTenths = MachineCommands::tenths(std::fabs(y));
    // From 0x8000 tenths on, a value needs the flag bit; the 0x7F mask below would cut that bit
    // off and send a different place.
    if (xTenths >= OutlineLimit || yTenths >= OutlineLimit) {
        refusal.refuse(tr("An outline point (%1, %2) lies beyond the %3 units the machine can take.")
                           .arg(x)
                           .arg(y)
                           .arg(OutlineLimit / 10.0));
        return QByteArray();
    }
    QByteArray bytes(4, '\0');
    bytes[0] = char(((xTenths >> 8) & 0x7F) | (lastpt ? 0 : 0x80));
    bytes[1] = char(xTenths & 0xFF);
    bytes[2] = char(((yTenths >> 8) & 0x7F) | (!lastpt && !moveto ? 0x80 : 0));
    bytes[3] = char(yTenths & 0xFF);
    qCDebug(lcStreamPoints).nospace() << "Ui1:" << quint8(bytes[0]) << ",Ui:" << quint8(bytes[1])
                                      << ",Ui4:" << quint8(bytes[2]) << ",Ui3:" << quint8(bytes[3])
                                      << ",Lastpt: " << trueFalse(lastpt) << ",Moveto: " << trueFalse(moveto);
    return bytes;
}

// The flag bits come from the rounded value, so a coordinate that rounds to
// 0 keeps its flags and no point can look like the 00 00 end mark.
QByteArray DesignStreamWriter::makefontpoint(double x, double y, bool moveto, bool lastpt)
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        refusal.refuse(tr("A glyph has a point that is not a number."));
        return QByteArray();
    }
    // One glyph unit is ten path units, and y changes sign: (25, -14) becomes (3, 1). As a move
    // that is sent as 83 01, as a drawn point as 03 81.
    const long long gx = roundedHalfUp(x / 10.0);
    const long long gy = roundedHalfUp(-y / 10.0);
    if (gx < GlyphMinimum || gx > GlyphMaximum || gy < GlyphMinimum || gy > GlyphMaximum) {
        refusal.refuse(
            tr("A glyph point (%1, %2) lies beyond the size the machine can take for a character.").arg(x).arg(y));
        return QByteArray();
    }
    const bool move = moveto && !lastpt;
    QByteArray bytes(2, '\0');
    bytes[0] = char((gx & 0x7F) | (move ? 0x80 : 0));
    bytes[1] = char((gy & 0x7F) | (move ? 0 : 0x80));
    return bytes;
}

// Makes the four-byte points that outlineRecord later sends. The first element goes out with both
// flags clear, and so does a line that ends the path. For two strokes, move a, line b, move c,
// line d, the points a and d have no flag, while b and c have only the x flag.
QByteArray DesignStreamWriter::MakeBytesfromPath(const QPainterPath& path)
{
    const QPainterPath flat = CommonFunctions::flattenedPath(path, curveResolution());
    const int count = flat.elementCount();
    QByteArray bytes;
    bytes.reserve(count * 4);
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = flat.elementAt(i);
        const bool last = i == count - 1;
        QByteArray point;
        // A move that ends the path draws nothing and is left out, unless it is the path's only
        // element.
        if (e.isMoveTo()) {
            qCDebug(lcStreamPoints).nospace() << "Count #" << i << " = Moveto";
            if (i == 0)
                point = makepltpoint(e.x, e.y, true, true);
            else if (!last)
                point = makepltpoint(e.x, e.y, true, false);
            else
                continue;
        } else {
            qCDebug(lcStreamPoints).nospace() << "Count #" << i << " = Lineto";
            if (last)
                point = makepltpoint(e.x, e.y, true, true);
            else if (flat.elementAt(i + 1).isMoveTo())
                point = makepltpoint(e.x, e.y, true, false);
            else
                point = makepltpoint(e.x, e.y, false, false);
        }
        // One refused point drops the whole list. An empty path gives an empty list too, so a
        // caller has to look at the refusal, not at the size, to tell them apart.
        if (point.isEmpty())
            return QByteArray();
        bytes += point;
    }
    return bytes;
}

QByteArray DesignStreamWriter::MakeBytesfromPathfontdef(const QPainterPath& path, bool dotmarking)
{
    const QPainterPath flat = CommonFunctions::flattenedPath(path, curveResolution());
    const int count = flat.elementCount();
    QByteArray bytes;
    bytes.reserve(count * 2 + 2);
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = flat.elementAt(i);
        QByteArray point;
        // With dot marking, moves and lines are all written alike: lastpt cancels the move flag in
        // makefontpoint, so each element gets the flag on its y byte, and a move at the end is
        // kept.
        if (dotmarking)
            point = makefontpoint(e.x, e.y, false, true);
        else if (e.isMoveTo()) {
            if (i == count - 1)
                continue;
            point = makefontpoint(e.x, e.y, true, false);
        } else {
            point = makefontpoint(e.x, e.y, false, false);
        }
        if (point.isEmpty())
            return QByteArray();
        bytes += point;
    }
    // The end mark follows even an empty path, so an empty result from this method can only mean a
    // refusal.
    bytes.append(2, '\0');
    return bytes;
}

// Every line/curve block gets its point list, sent or not; symbol blocks get
// the list of their module path. Text in other fonts is left alone: its
// glyph definitions are made with its record. Only a list that is sent can
// refuse the design.
void DesignStreamWriter::MaketheVectorBytestoSend(designobj* design)
{
    if (!design)
        return;
    // Has to run before GetBlockBytes, which copies the stored list into the block's record.
    for (baseblockentity* block : design->blocks()) {
        basegraphicentity* drawn = nullptr;
        bool sent = false;
        if (auto* pathBlock = qobject_cast<linecurvepathitem*>(block)) {
            drawn = pathBlock;
            sent = pathBlock->isVector();
        } else if (auto* text = qobject_cast<textpathitem*>(block)) {
            // These are the two font types that GetBlockBytes sends as outline records; the lists
            // must be made for the same ones.
            if (text->TypeOfFont() == 3 || text->TypeOfFont() == 4) {
                drawn = text;
                sent = true;
            }
        }
        if (!drawn)
            continue;
        // Kept so that a refusal raised by this block can be told from one that was already there,
        // and undone when the block's list is not sent.
        const QString before = refusal.reason();
        block->SetCurveMarkBytes(MakeBytesfromPath(drawn->path()));
        if (!sent)
            refusal.setReason(before);
        else if (refusal.reason() != before)
            refusal.setReason(tr("Block %1: %2").arg(block->SortIndex() + 1).arg(refusal.reason()));
    }
}
