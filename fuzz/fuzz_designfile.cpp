// Feeds arbitrary bytes to the design reader, in memory. Whatever it makes of
// them, writing that design must give a file that reads back, and from then
// on writing and reading are stable. A failed read must leave the design as
// it was.
#include <QByteArray>
#include <QGuiApplication>
#include <QTime>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

#include "baseblockentity.h"
#include "createmachinexml.h"
#include "designobj.h"
#include "readallxml.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

struct Design {
    designobj design;
    ~Design() { qDeleteAll(design.blocks()); }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Text blocks in system fonts are laid out through the font database.
    static int argc = 1;
    static char name[] = "fuzz_designfile";
    static char* argv[] = { name, nullptr };
    static const bool ready = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
        qInstallMessageHandler(quiet);
        readallxml::setClock([] { return QTime(1, 2, 3); });
        return true;
    }();
    Q_UNUSED(ready);

    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    Design first;
    first.design.SetDesignName(QStringLiteral("before"));
    if (!readallxml().readdesignbytes(input, &first.design, nullptr, false)) {
        check(first.design.DesignName() == QLatin1String("before") && first.design.blocks().isEmpty());
        return 0;
    }
    const QByteArray firstBytes = createmachinexml().DesignXML(&first.design);

    Design second;
    check(readallxml().readdesignbytes(firstBytes, &second.design, nullptr, false));
    check(second.design.blocks().size() == first.design.blocks().size());
    const QByteArray secondBytes = createmachinexml().DesignXML(&second.design);

    Design third;
    check(readallxml().readdesignbytes(secondBytes, &third.design, nullptr, false));
    check(createmachinexml().DesignXML(&third.design) == secondBytes);
    return 0;
}
