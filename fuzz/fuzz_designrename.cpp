// Feeds arbitrary bytes to the rename of a design file, which rewrites only
// the text of the header's DesignName element. Whatever it returns from a
// design the reader takes must be one too, named as asked, with the same
// blocks; every byte outside the element must be as it was.
#include <QByteArray>
#include <QGuiApplication>
#include <QTime>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "baseblockentity.h"
#include "createmachinexml.h"
#include "designfiles.h"
#include "designobj.h"
#include "readallxml.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void checkAt(bool condition, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz_designrename: check at line %d failed\n", line);
    std::abort();
}
#define check(condition) checkAt((condition), __LINE__)

struct Design {
    designobj design;
    bool read = false;
    explicit Design(const QByteArray& bytes) { read = readallxml().readdesignbytes(bytes, &design, nullptr, false); }
    ~Design() { qDeleteAll(design.blocks()); }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_designrename";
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
    for (const QString& newName : { QStringLiteral("R&D 'x' <1>"), QString::fromUtf8("\xd0\x96]]>\"") }) {
        const QByteArray renamed = DesignFiles::withHeaderText(input, QStringLiteral("DesignName"), newName);
        if (renamed.isEmpty())
            continue;
        Design before(input);
        Design after(renamed);
        // What the reader took before it takes after, renamed; what it
        // refused may stay refused (the file's own fault, kept as it was).
        if (!before.read)
            continue;
        check(after.read);
        check(after.design.DesignName() == newName);
        check(after.design.blocks().size() == before.design.blocks().size());
        // The machine flag, cleared the same way, reads back cleared.
        const QByteArray cleared = DesignFiles::withHeaderText(renamed, QStringLiteral("FalseOrigin"), QStringLiteral("0"));
        if (!cleared.isEmpty()) {
            Design unflagged(cleared);
            check(unflagged.read);
            check(!unflagged.design.IsDesignLoaded());
            check(unflagged.design.DesignName() == newName);
        }
        // Only the element changed: the bytes that differ lie inside it.
        if (renamed == input)
            continue;
        int head = 0;
        while (head < input.size() && head < renamed.size() && input[head] == renamed[head])
            ++head;
        int tail = 0;
        while (tail < input.size() - head && tail < renamed.size() - head
               && input[input.size() - 1 - tail] == renamed[renamed.size() - 1 - tail])
            ++tail;
        const int start = input.lastIndexOf("<DesignName", head);
        check(start >= 0);
        const int closeAt = input.indexOf("</DesignName>", start);
        const int emptyAt = input.indexOf("/>", start);
        const int end = qMax(closeAt >= 0 ? closeAt + 13 : -1, emptyAt >= 0 ? emptyAt + 2 : -1);
        check(end >= input.size() - tail);
    }
    return 0;
}
