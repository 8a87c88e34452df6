// Feeds arbitrary bytes to the design stream reader. A refused stream must
// leave the design untouched; what the writer makes must always read back;
// and once a design has been through the stream, encoding and reading it
// again changes nothing. (The first pass may: a symbol laid out from a text
// whose modules lie closer than the stream's tenth comes back with the
// points that fell together merged.)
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
#include "globals.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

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
            check(design.blocks().isEmpty());
            check(design.DesignName() == QLatin1String("untouched"));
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
        qInstallMessageHandler(quiet);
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
    check(second.read);
    if (second.encoded.isEmpty())
        return 0;
    ReadBack third(second.encoded);
    check(third.read);
    check(third.encoded == second.encoded);
    return 0;
}
