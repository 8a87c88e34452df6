// Feeds arbitrary bytes to the ".shm" font reader and builds every outline
// of the directory twice (the second answer comes from the kept outline).
#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

#include "fuzzsupport.h"
#include "shmfonthandler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::silenceLog();
    shmfonthandler font;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    if (!font.loadFromBytes(bytes))
        return 0;
    double sum = font.getfontdtop() + (font.isdotfont() ? 1 : 0);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i <= font.GetGlyphListCount(); ++i) {
            const uint code = uint(font.GetGlyphNumber(i));
            sum += font.getglyphpath(code).elementCount() + font.getglyphwidth(code);
        }
    }
    return sum < 0 ? 0 : 0;
}
