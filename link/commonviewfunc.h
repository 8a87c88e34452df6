#ifndef COMMONVIEWFUNC_H
#define COMMONVIEWFUNC_H

#include <QObject>
#include <QPainterPath>
#include <QString>

#include "logoplacement.h"

class linecurvepathitem;

// Helpers built on the caller's stack for one call. For now it holds the
// identifier of this computer; the design stream and content functions
// join it later.
class commonviewfunc : public QObject
{
    Q_OBJECT
public:
    explicit commonviewfunc(QObject* parent = nullptr);
    ~commonviewfunc() override;

public slots:
    // The hardware address identifying this computer for the device lock,
    // or an empty text (see DeviceIdentifier).
    QString GetDeviceUUID();

    // Logos: the outline of a logo block from a PLT file (a leading ":"
    // names a built-in shape) or a DXF file, placed at the block's
    // insertion point, turned by its angle and fitted to its height. An
    // empty path means nothing could be imported; status says why.
    QPainterPath PLTFileimage(linecurvepathitem* targetitem, QString targetfilename,
                              LogoImportStatus* status = nullptr);
    QPainterPath DXFFileImage(linecurvepathitem* targetitem, QString targetfilename,
                              LogoImportStatus* status = nullptr);

public:
    // Images a logo block from a file, by its suffix (".dxf" reads DXF,
    // anything else PLT): on success the block takes the file name and the
    // new outline; on failure the block is left exactly as it was.
    static bool ImageLogoBlock(linecurvepathitem* block, const QString& fileName);
};

#endif
