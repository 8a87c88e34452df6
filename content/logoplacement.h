#ifndef LOGOPLACEMENT_H
#define LOGOPLACEMENT_H

#include <QByteArray>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include "boundedfile.h"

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

// What came of an import; logoimport::statusMessage() words it for the user
// and the debug log has the details. The path returned alongside is empty for
// every status but Ok: a refused file places nothing.
enum class LogoImportStatus {
    Ok,
    FileMissing,    // no such file (or resource)
    FileUnreadable, // it exists but could not be opened or read
    NotReadable,    // the bytes are not a drawing the reader understands
    NothingDrawn,   // read, but nothing in it gives an outline
    TooLarge,       // it would give an outline far larger than any logo
    NotAFile,       // a folder, a device, a pipe or a socket: only plain files are read
    FileEmpty,      // the file holds no bytes
    FileTooLarge,   // over logoimport::MaximumFileSize
    BinaryDxf,      // a binary DXF: only DXF text is read
    NotText,        // NUL bytes in a DXF: not text
    LineTooLong,    // a DXF line longer than the format allows
    InLayout,       // a DXF drawing all in paper space, none in model space
    EncodedPolyline // HPGL/2 encoded polylines (PE) that cannot be read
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

// Largest logo file read, in bytes (40 MB): a DXF drawing of 100000 mixed
// entities as a CAD program writes it is some 22 MB; a PLT logo is a few kB.
constexpr qint64 MaximumFileSize = BoundedFile::VectorFileLimit;

// Reads a whole logo file (a path on disk or a ":/" resource). Only a regular
// file (or a link to one) is opened, without waiting on it, and no more than
// MaximumFileSize bytes are read from it, so a device, a pipe or a file that
// grows cannot hold the reader. Nothing is read on refusal.
LogoImportStatus readLogoFile(const QString& filePath, QByteArray* bytes);

// FileEmpty or FileTooLarge for bytes no logo reader takes, else Ok.
LogoImportStatus checkSize(const QByteArray& bytes);

// The status in a sentence for the user; empty for Ok.
QString statusMessage(LogoImportStatus status);

// Largest coordinate taken from a drawing; beyond it the numbers are noise
// and would overflow the placement's arithmetic.
constexpr double MaximumCoordinate = 1e12;
inline bool isUsableCoordinate(double value) { return value >= -MaximumCoordinate && value <= MaximumCoordinate; }

}

#endif
