// Feeds arbitrary bytes to the clipboard reader with a factory, as the canvas
// does for a copy. Every block it hands back must be a block of a kind the
// clipboard carries, made by the factory and ready for the mouse; a refused
// copy gives none. Writing
// the graphic ones back must give bytes that read again into as many blocks,
// and from then on writing and reading are stable.
#include <QByteArray>
#include <QGraphicsItem>

#include <cstdint>
#include <cstdlib>

#include "createmachinexml.h"
#include "designblockfactory.h"
#include "fuzzsupport.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "textpathitem.h"

namespace {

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

struct Copy
{
    Factory factory;
    QList<baseblockentity*> blocks;
    ~Copy() { qDeleteAll(blocks); }

    void read(const QByteArray& bytes)
    {
        readallxml reader;
        blocks = reader.readclipboardbytes(bytes, &factory);
        // A copy refused part-way (its texts past the outline bound) gives
        // nothing, the blocks made for it freed.
        FUZZ_CHECK(blocks == factory.made || (blocks.isEmpty() && !reader.lastFailure().isEmpty()));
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
    fuzzsupport::startApplication("fuzz_clipboard");

    const QByteArray input = fuzzsupport::bytesOf(data, size);
    Copy first;
    first.read(input);
    for (baseblockentity* block : first.blocks) {
        const int type = int(block->TypeofBlock());
        if (auto* graphic = dynamic_cast<basegraphicentity*>(block)) {
            FUZZ_CHECK(CommonFunctions::isGraphicType(type) || type == CommonFunctions::Point);
            FUZZ_CHECK(graphic->flags() & QGraphicsItem::ItemIsSelectable);
            FUZZ_CHECK(graphic->flags() & QGraphicsItem::ItemIsMovable);
            FUZZ_CHECK(graphic->isPlaced);
        } else {
            FUZZ_CHECK(type == CommonFunctions::Timer || type == CommonFunctions::StartSwitch
                       || type == CommonFunctions::BarPrinter || type == CommonFunctions::SerialOutput);
        }
    }

    const QList<QGraphicsItem*> firstItems = first.writable();
    const QByteArray firstBytes = createmachinexml().ClipboardXML(firstItems);
    Copy second;
    second.read(firstBytes);
    FUZZ_CHECK(second.blocks.size() == firstItems.size());
    const QByteArray secondBytes = createmachinexml().ClipboardXML(second.writable());

    Copy third;
    third.read(secondBytes);
    FUZZ_CHECK(createmachinexml().ClipboardXML(third.writable()) == secondBytes);
    return 0;
}
