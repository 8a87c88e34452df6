#ifndef STREAMFIXTURES_H
#define STREAMFIXTURES_H

#include <QByteArray>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include "designobj.h"

class baseblockentity;
class linecurvepathitem;
class nongraphicentity;
class textpathitem;

namespace streamfixtures {

// Font types of text blocks.
constexpr int StrokeFont = 1;
constexpr int DataMatrix = 3;
constexpr int QrCode = 4;
constexpr int ShmFont = 6;

// A design that owns the blocks it is given (the canvas does in the
// program) and deletes them with itself.
class OwningDesign
{
public:
    OwningDesign();
    ~OwningDesign();
    OwningDesign(const OwningDesign&) = delete;
    OwningDesign& operator=(const OwningDesign&) = delete;

    designobj design;
    template <typename Block>
    Block* add(Block* block)
    {
        design.AddBlocktoList(block);
        return block;
    }
    // Blocks a reader added take the design's ownership too.
    void adoptAll();

private:
    QList<baseblockentity*> owned;
};

// A text block with its command string and layout done, as the canvas
// leaves it.
textpathitem* textBlock(int fontType, const QString& fontFile, const QString& command, const QPointF& at,
                        double height);
// A logo block holding the path.
linecurvepathitem* logoBlock(const QPainterPath& path, const QString& file);
linecurvepathitem* pointBlock(const QPointF& at);
linecurvepathitem* polylineBlock();
nongraphicentity* nonGraphicBlock(int type);

// A path through the points, starting a new stroke at each index in moves.
QPainterPath pathOfPoints(const QList<QPointF>& points, const QList<int>& moves);
// A path of strokes, each given by its points; a stroke of one point is a
// dot (CommonFunctions::appendDot).
QPainterPath strokesAndDots(const QList<QList<QPointF>>& strokes);
// Every kind of block a design may hold, in a window of 100 x 70 mm: a
// machine-font text with counter and codes, a ".shm" text, Data Matrix and
// QR Code blocks, a logo, a point, a barcode printer, a start switch and a
// timer.
void fillEveryKind(OwningDesign& d);

// Compact hex for failure messages and golden bytes: "7b 00 2d".
QByteArray hex(const QByteArray& bytes);
QByteArray bytesFromHex(const char* text);

}

#endif
