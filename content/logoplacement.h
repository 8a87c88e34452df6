#ifndef LOGOPLACEMENT_H
#define LOGOPLACEMENT_H

#include <QByteArray>
#include <QPainterPath>
#include <QPointF>
#include <QString>

// What a logo block asks of an imported drawing (PLT or DXF): where its
// bounding box's bottom-left corner goes, how far it is turned (degrees,
// counter-clockwise on screen) and the size it is fitted to. A width or
// height of 0 keeps the drawing's natural size.
struct LogoPlacement
{
    QPointF insertionPoint;
    double angle = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// What came of an import; the reason for anything but Ok is also in the debug
// log. The path returned alongside is empty for every status but Ok.
enum class LogoImportStatus {
    Ok,
    FileMissing,     // no such file (or resource)
    FileUnreadable,  // it exists but could not be opened or read
    NotReadable,     // the bytes are not a drawing the reader understands
    NothingDrawn,    // read, but nothing in it gives an outline
    TooLarge         // it would give an outline far larger than any logo
};

namespace logoimport {

// Drops a move that ends the path (a pen lift at the end draws nothing) and
// keeps every other element, curves included.
QPainterPath removeTrailingMove(const QPainterPath& path);

// Puts the bounding box's left and bottom edges on the insertion point,
// turns the path about that point by the negated angle and, when the block
// has a width and a height and the drawing has a height, scales it
// uniformly about that point to the block's height.
QPainterPath placeLogoPath(const QPainterPath& path, const LogoPlacement& placement);
// The same, changing the path where it is: a large logo is not copied.
void placeLogoPathInPlace(QPainterPath& path, const LogoPlacement& placement);

// Reads a whole logo file (a path on disk or a ":/" resource).
LogoImportStatus readLogoFile(const QString& filePath, QByteArray* bytes);

// Largest coordinate taken from a drawing; beyond it the numbers are noise
// and would overflow the placement's arithmetic.
constexpr double MaximumCoordinate = 1e12;
inline bool isUsableCoordinate(double value)
{
    return value >= -MaximumCoordinate && value <= MaximumCoordinate;
}

}

#endif
