// PLT logo reader: any bytes must give a path (possibly empty) without a
// crash, a hang or undefined behaviour, through placement as well.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QtGlobal>

#include "fuzzsupport.h"
#include "pltfileimage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::silenceLog();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    LogoPlacement placement { QPointF(120, 80), 30.0, 40.0, 25.0 };
    LogoImportStatus status = LogoImportStatus::Ok;
    const QPainterPath path = pltfileimage::PLTImage(placement, bytes, &status);
    (void)path.boundingRect();
    return 0;
}
