#ifndef PLTFILEIMAGE_H
#define PLTFILEIMAGE_H

#include <QByteArray>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include "logoplacement.h"

// Reads the small part of HPGL plotter text that logo files use (PU, PD, PA,
// PR and their glued pairs, SC as a mirror origin; every other command only
// contributes its numbers as moves or lines) into a painter path.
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
    // after division by UnitsPerPathUnit.
    static QPainterPath parsePLT(const QByteArray& bytes, const QPointF& insertionPoint);

    // Where the named logo lives: a resource for ":Name", else the PLT folder.
    static QString pltFilePath(const QString& targetfilename);
};

#endif
