// Feeds arbitrary bytes to the ".mod"/".dot" font reader and asks for every
// glyph it accepted.
#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "modfonthandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::silenceLog();
    MODFontHandler font;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    if (!font.loadFromBytes(bytes))
        return 0;
    double sum = font.getfontdtop();
    for (int i = 0; i <= font.GetGlyphListCount(); ++i) {
        const uint code = uint(font.GetGlyphNumber(i));
        sum += font.getglyphwidth(code) + font.getglyphpath(code).boundingRect().width();
        sum += font.isvalidglyph(code) ? 1 : 0;
    }
    return sum < 0 ? 0 : 0;
}
