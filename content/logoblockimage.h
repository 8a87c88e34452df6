#ifndef LOGOBLOCKIMAGE_H
#define LOGOBLOCKIMAGE_H

#include <QPainterPath>
#include <QString>

#include "logoplacement.h"

class linecurvepathitem;

// Logo blocks and their files: the outline of a logo block from a PLT file
// (a leading ":" names a built-in shape) or a DXF file, placed at the
// block's insertion point, turned by its angle and fitted to its height. An
// empty path means nothing could be imported; status says why.
namespace logoblockimage {

QPainterPath PLTFileimage(linecurvepathitem* targetitem, const QString& targetfilename,
                          LogoImportStatus* status = nullptr);
QPainterPath DXFFileImage(linecurvepathitem* targetitem, const QString& targetfilename,
                          LogoImportStatus* status = nullptr);

// Images a logo block from a file, by its suffix (".dxf" reads DXF,
// anything else PLT): on success the block takes the file name and the
// new outline; on failure the block is left exactly as it was. This is the
// importer the program hands to linecurvepathitem::setLogoImageFunction.
bool ImageLogoBlock(linecurvepathitem* block, const QString& fileName);

}

#endif
