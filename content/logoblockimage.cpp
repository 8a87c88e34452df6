// Logo import for logo blocks: reads the block's placement and hands the
// file to the PLT or DXF importer.
#include "logoblockimage.h"

#include <QDebug>

#include "contentlog.h"
#include "dxfinterface.h"
#include "linecurvepathitem.h"
#include "pltfileimage.h"

namespace {

// Takes a snapshot of the block's geometry, which is all the importers get to see of the block.
// The block must not be null; both callers test that first.
LogoPlacement placementOf(linecurvepathitem* block)
{
    LogoPlacement placement;
    placement.insertionPoint = block->InsertionPoint();
    placement.angle = block->Angle();
    placement.width = block->Width();
    placement.height = block->Height();
    return placement;
}

}

namespace logoblockimage {

QPainterPath PLTFileimage(linecurvepathitem* targetitem, const QString& targetfilename, LogoImportStatus* status)
{
    // A null block leaves status untouched, so an empty path can come back with whatever value the
    // caller put there.
    if (!targetitem)
        return QPainterPath();
    return pltfileimage::PLTFileimage(placementOf(targetitem), targetfilename, status);
}

QPainterPath DXFFileImage(linecurvepathitem* targetitem, const QString& targetfilename, LogoImportStatus* status)
{
    if (!targetitem)
        return QPainterPath();
    return DXFInterface::DXFFileImage(placementOf(targetitem), targetfilename, status);
}

bool ImageLogoBlock(linecurvepathitem* block, const QString& fileName)
{
    if (!block)
        return false;
    LogoImportStatus status = LogoImportStatus::Ok;
    const QPainterPath path = fileName.endsWith(QLatin1String(".dxf"), Qt::CaseInsensitive)
        ? DXFFileImage(block, fileName, &status)
        : PLTFileimage(block, fileName, &status);
    // An empty path counts as a failure even when the status is Ok, so a block is not given an
    // empty outline.
    if (status != LogoImportStatus::Ok || path.isEmpty()) {
        qCDebug(lcContent) << "Logo not changed: nothing could be imported from" << fileName << '-'
                           << logoimport::statusMessage(status);
        return false;
    }
    // The block is first written to here; until now it was only read for its placement.
    block->SetPLTFile(fileName);
    block->setmyPath(path);
    return true;
}

}
