#ifndef PLTFILEIMAGE_H
#define PLTFILEIMAGE_H

#include <QByteArray>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include "logoplacement.h"

// Reads HPGL and HPGL/2 plotter text into a painter path of the strokes a
// pen plotter draws: PU, PD, PA and PR, the arcs AA and AR, the circle CI,
// the encoded polylines PE, the edged rectangles EA and ER and the edges
// of a polygon (PM, EP), in the user units SC sets on IP's points. Every
// other command, fills included, neither moves nor draws; label and
// comment text is never read as commands. A pen lowered and lifted
// without moving leaves a dot (a line of no length).
class pltfileimage
{
public:
    // PLT units in one path unit.
    static constexpr double UnitsPerPathUnit = 56.7;

    // Reads the named logo: ":Name.plt" is one of the built-in shapes, any
    // other name is a file in the PLT folder. Returns the placed outline;
    // an empty path, with the reason in status, when there is nothing to show.
    static QPainterPath PLTFileimage(const LogoPlacement& placement, const QString& targetfilename,
                                     LogoImportStatus* status = nullptr);

    // The same for PLT text already in memory (nothing for empty bytes or
    // bytes over logoimport::MaximumFileSize; the text ends at a NUL byte).
    static QPainterPath PLTImage(const LogoPlacement& placement, const QByteArray& bytes,
                                 LogoImportStatus* status = nullptr);

    // The outline as drawn, before the trailing pen lift is dropped and before
    // placement: PLT point (x, y) lands at (insertion x + x, insertion y - y)
    // after division by UnitsPerPathUnit. An empty path, with the reason in
    // refusal, for encoded polylines that cannot be read.
    static QPainterPath parsePLT(const QByteArray& bytes, const QPointF& insertionPoint,
                                 LogoImportStatus* refusal = nullptr);

    // Where the named logo lives: a resource for ":Name", else the PLT folder.
    static QString pltFilePath(const QString& targetfilename);
};

#endif
