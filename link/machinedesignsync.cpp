#include "machinedesignsync.h"

#include <QCryptographicHash>

#include "commonviewfunc.h"
#include "globals.h"
#include "softwaredefaults.h"

QByteArray MachineDesignSync::hashOf(const QByteArray& streamBytes)
{
    return QCryptographicHash::hash(streamBytes, QCryptographicHash::Sha256);
}

QByteArray MachineDesignSync::streamOf(designobj* design)
{
    if (!design)
        return QByteArray();
    // Encoding leaves the barcode-counter indication behind for the caller
    // that sends; a comparison must not change what that caller reads.
    const bool barcodeCounter = gSoftDefaults && gSoftDefaults->barcodecounter;
    commonviewfunc encoder;
    const QByteArray bytes = encoder.MaketheBytestoSend(design);
    if (gSoftDefaults)
        gSoftDefaults->barcodecounter = barcodeCounter;
    return bytes;
}

void MachineDesignSync::confirm(const QByteArray& streamBytes)
{
    confirmedHash = streamBytes.isEmpty() ? QByteArray() : hashOf(streamBytes);
}

void MachineDesignSync::confirmDesign(designobj* design)
{
    confirm(streamOf(design));
}

bool MachineDesignSync::holdsBytes(const QByteArray& streamBytes) const
{
    return !confirmedHash.isEmpty() && !streamBytes.isEmpty() && hashOf(streamBytes) == confirmedHash;
}

bool MachineDesignSync::holds(designobj* design) const
{
    if (confirmedHash.isEmpty() || !design)
        return false;
    return holdsBytes(streamOf(design));
}
