// Feeds arbitrary bytes to the clipboard reader with a factory, as the canvas
// does for a copy. Every block it hands back must be a block of a kind the
// clipboard carries, made by the factory and ready for the mouse. Writing
// the graphic ones back must give bytes that read again into as many blocks,
// and from then on writing and reading are stable.
#include <QByteArray>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QTime>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

#include "baseblockentity.h"
#include "createmachinexml.h"
#include "designblockfactory.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "readallxml.h"
#include "textpathitem.h"

namespace {

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

class Factory : public designblockfactory
{
public:
    linecurvepathitem* createthepathitem() override { return track(new linecurvepathitem); }
    textpathitem* createthetextitem() override { return track(new textpathitem); }
    nongraphicentity* createthenongraphitem() override { return track(new nongraphicentity); }
    void addanobjecttoscene(baseblockentity*) override { std::abort(); }

    QList<baseblockentity*> made;

private:
    template <class T>
    T* track(T* block)
    {
        made << block;
        return block;
    }
};

struct Copy {
    Factory factory;
    QList<baseblockentity*> blocks;
    ~Copy() { qDeleteAll(blocks); }

    void read(const QByteArray& bytes)
    {
        blocks = readallxml().readclipboardbytes(bytes, &factory);
        check(blocks == factory.made);
    }

    // The blocks the scene writer writes, in order.
    QList<QGraphicsItem*> writable() const
    {
        QList<QGraphicsItem*> items;
        for (baseblockentity* block : blocks) {
            const int type = int(block->TypeofBlock());
            const bool path = CommonFunctions::isGraphicType(type) && type != CommonFunctions::Text;
            if (path || type == CommonFunctions::Text)
                items << dynamic_cast<QGraphicsItem*>(block);
        }
        return items;
    }
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Text blocks in system fonts are laid out through the font database.
    static int argc = 1;
    static char name[] = "fuzz_clipboard";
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
    Copy first;
    first.read(input);
    for (baseblockentity* block : first.blocks) {
        const int type = int(block->TypeofBlock());
        if (auto* graphic = dynamic_cast<basegraphicentity*>(block)) {
            check(CommonFunctions::isGraphicType(type) || type == CommonFunctions::Point);
            check(graphic->flags() & QGraphicsItem::ItemIsSelectable);
            check(graphic->flags() & QGraphicsItem::ItemIsMovable);
            check(graphic->isPlaced);
        } else {
            check(type == CommonFunctions::Timer || type == CommonFunctions::StartSwitch
                  || type == CommonFunctions::BarPrinter || type == CommonFunctions::SerialOutput);
        }
    }

    const QList<QGraphicsItem*> firstItems = first.writable();
    const QByteArray firstBytes = createmachinexml().ClipboardXML(firstItems);
    Copy second;
    second.read(firstBytes);
    check(second.blocks.size() == firstItems.size());
    const QByteArray secondBytes = createmachinexml().ClipboardXML(second.writable());

    Copy third;
    third.read(secondBytes);
    check(createmachinexml().ClipboardXML(third.writable()) == secondBytes);
    return 0;
}
