#ifndef DESIGNSTREAMWRITER_H
#define DESIGNSTREAMWRITER_H

#include <QByteArray>
#include <QCoreApplication>
#include <QPainterPath>
#include <QString>

class baseblockentity;
class designobj;
class StreamRefusal;
class TextLayout;
class textpathitem;

// The design byte stream the machine is sent: numbers and points
// (designstreamwriter_points.cpp), one record per block
// (designstreamwriter_records.cpp), glyph definitions for texts in fonts
// the machine lacks (designstreamwriter_glyphs.cpp) and the whole stream
// with the window test before it (designstreamwriter.cpp). Refusals go to
// the StreamRefusal it is given; texts are laid out by the TextLayout it is
// given, which keeps the last one for its owner to read.
class DesignStreamWriter
{
    Q_DECLARE_TR_FUNCTIONS(DesignStreamWriter)

public:
    DesignStreamWriter(TextLayout& layout, StreamRefusal& refusal);

    // Numbers: value truncated toward zero (a hair below a whole number
    // counts as it), negatives as 0; only the low 16 bits / 32 bits travel.
    static QByteArray make_point(double value);
    static QByteArray make_point_4bytes(int value);
    // Outline point: magnitudes x 10, high byte first, flags in bit 7 of
    // bytes 0 and 2. Empty, with a reason, when a coordinate does not fit.
    QByteArray makepltpoint(double x, double y, bool moveto, bool lastpt);
    // Glyph point: x / 10 and -y / 10 rounded half up as 7-bit numbers,
    // bit 7 of the x byte for a move, of the y byte for a point drawn to.
    // Empty, with a reason, outside -64..63.
    QByteArray makefontpoint(double x, double y, bool moveto, bool lastpt);
    // Point lists of a path whose curves are flattened by the software
    // preferences' curve resolution. Empty, with a reason, when a point
    // does not fit.
    QByteArray MakeBytesfromPath(const QPainterPath& path);
    QByteArray MakeBytesfromPathfontdef(const QPainterPath& path, bool dotmarking);
    // Stores the outline point list of every line/curve block and symbol
    // block as its curve mark bytes.
    void MaketheVectorBytestoSend(designobj* design);
    // Builds the block's record and stores it as its property bytes (empty
    // for blocks the machine does not mark, and for a refused block).
    void GetBlockBytes(baseblockentity* block);
    // The glyph definitions of a text block in a font the machine lacks,
    // stored as its curve mark bytes.
    void MaketheFontBytestoSend(textpathitem* block);
    // The whole stream, or an empty array when the design cannot be sent.
    // Clears the refusal first: the reason it holds afterwards is this
    // stream's.
    QByteArray MaketheBytestoSend(designobj* design);

    // True when a text or line/curve block lies outside the marking window;
    // text blocks are laid out again on the way.
    bool TestOutofWindow(designobj* design);

private:
    TextLayout& layout;
    StreamRefusal& refusal;
};

#endif
