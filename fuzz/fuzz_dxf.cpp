// DXF logo reader (dxflib feeding our entity sink): any bytes must give a
// path (possibly empty) without a crash, a hang, a leak or undefined
// behaviour, through placement as well. The same bytes as a file, read a
// chunk at a time (chunks of 1 to 128 bytes, so that lines and pairs cross
// their ends), must read exactly as from memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <streambuf>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include "dxfinterface.h"
#include "fuzzsupport.h"

namespace {

// Swallows the messages about skipped splines.
class NullBuffer : public std::streambuf
{
protected:
    int overflow(int c) override { return c; }
};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Kept alive to the very end: std::cout is flushed after statics die.
    static NullBuffer* const nothing = new NullBuffer;
    static const bool silenced = (fuzzsupport::silenceLog(), std::cout.rdbuf(nothing), true);
    Q_UNUSED(silenced);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    LogoPlacement placement { QPointF(120, 80), 30.0, 40.0, 25.0 };
    LogoImportStatus status = LogoImportStatus::Ok;
    const QPainterPath path = DXFInterface::DXFImage(placement, bytes, &status);
    (void)path.boundingRect();

    static QTemporaryDir* const folder = new QTemporaryDir;
    const QString file = folder->filePath(QStringLiteral("logo.dxf"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
            return 0;
    }
    DXFInterface fromMemory;
    const bool memoryRead = fromMemory.GenerateDXFPathFromBytes(bytes);
    DXFInterface fromFile;
    const bool fileRead = fromFile.GenerateDXFPath(file, size > 0 ? 1 + data[0] % 128 : 1);
    if (fileRead != memoryRead || fromFile.refusal() != fromMemory.refusal()
        || fromFile.messages() != fromMemory.messages() || fromFile.layers() != fromMemory.layers()
        || fromFile.getpath() != fromMemory.getpath())
        std::abort();
    return 0;
}
