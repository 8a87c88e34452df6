#ifndef LAYOUTRENDER_H
#define LAYOUTRENDER_H

#include <QImage>
#include <QPainterPath>
#include <QString>

class textpathitem;

// Pictures of laid-out texts, for people and for decoders.
namespace layoutrender {

// Where renders are written: BRIVOLTE_RENDER_DIR when set, else
// "brivolte-renders" in the temporary folder (named in the test log).
QString renderFolder();

// Draws a laid-out block as the canvas does: its outline stroked, or the
// dots the stylus strikes when it marks in dots; the base curve in gray and
// the insertion point in red. Writes <name>.png and returns its path, or an
// empty text when it could not be written.
QString writeBlockRender(const QString& name, textpathitem* block, const QPainterPath& path);

// A symbol path as a marked part shows it: a filled square of dotSize at
// every point of the path, black on white, pixelsPerUnit pixels per path
// unit and a quiet zone of quietPixels around it, each square turned like a
// turned block's grid (angle in degrees, counter-clockwise). Grayscale.
QImage renderDots(const QPainterPath& path, double dotSize, double pixelsPerUnit, int quietPixels, double angle = 0);

}

#endif
