// Feeds arbitrary bytes to the design stream reader. A refused stream must
// leave the design untouched; what the writer makes must always read back;
// and a stream the writer made is what the design read from it encodes to
// again: the machine holds the bytes it was sent, and a design read back
// from it counts as held by comparing its encoding with them.
//
// Arbitrary bytes need not come back as they were (spare bytes, values out
// of range). A QR Code or Data Matrix text travels as its module outline,
// whose modules may lie closer than the stream's tenth: every point of an
// outline comes back, so it too encodes again to the same bytes.
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

#include "baseblockentity.h"
#include "clocksource.h"
#include "commonviewfunc.h"
#include "designobj.h"
#include "fuzzsupport.h"
#include "globals.h"

namespace {

// Reads bytes into a fresh design and encodes it again; the blocks the
// reader made are deleted on the way out.
struct ReadBack
{
    designobj design;
    bool read = false;
    QByteArray encoded;

    explicit ReadBack(const QByteArray& bytes)
    {
        design.SetDesignName(QStringLiteral("untouched"));
        commonviewfunc functions;
        functions.MaketheDesignfromBytes(&design, bytes);
        read = functions.LastReadStatus() != commonviewfunc::StreamReadStatus::Refused;
        if (!read) {
            FUZZ_CHECK(design.blocks().isEmpty());
            FUZZ_CHECK(design.DesignName() == QLatin1String("untouched"));
            return;
        }
        encoded = functions.MaketheBytestoSend(&design);
    }
    ~ReadBack()
    {
        const QList<baseblockentity*> blocks = design.blocks();
        design.setBlocks({});
        qDeleteAll(blocks);
    }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        fuzzsupport::silenceLog();
        resetGlobals(QDir::tempPath() + QStringLiteral("/brivolte-fuzz-designstream"));
        clocksource::setNowFunction([] { return QDateTime(QDate(2026, 2, 1), QTime(10, 20)); });
        return true;
    }();
    Q_UNUSED(ready);

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    ReadBack first(bytes);
    if (first.encoded.isEmpty())
        return 0;
    ReadBack second(first.encoded);
    FUZZ_CHECK(second.read);
    FUZZ_CHECK(second.encoded == first.encoded);
    if (second.encoded.isEmpty())
        return 0;
    ReadBack third(second.encoded);
    FUZZ_CHECK(third.read);
    FUZZ_CHECK(third.encoded == second.encoded);
    return 0;
}
