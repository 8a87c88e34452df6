// Around a sync: is every block inside the marking window, and the counter
// values the machine reports after marking.
#include "commonviewfunc.h"

#include <limits>

#include "baseblockentity.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinetype.h"
#include "textpathitem.h"

bool commonviewfunc::TestOutofWindow(designobj* design)
{
    if (!design)
        return false;
    // Without a machine both limits are 0.
    const double maxX = gMachine ? gMachine->XMax() * 10 : 0.0;
    const double maxY = gMachine ? gMachine->YMax() * 10 : 0.0;
    for (baseblockentity* block : design->blocks()) {
        block->SetSkipOnce(false);
        basegraphicentity* drawn = nullptr;
        if (auto* text = qobject_cast<textpathitem*>(block)) {
            layOutText(text, design);
            drawn = text;
        } else if (auto* pathBlock = qobject_cast<linecurvepathitem*>(block)) {
            drawn = pathBlock;
        }
        // A block that is neither text nor path leaves drawn null and cannot put the design
        // outside the window. The first block outside settles the answer.
        if (drawn && drawn->checkOutofMarkingWindow(maxX, maxY))
            return true;
    }
    return false;
}

QList<QPair<textpathitem*, int>> commonviewfunc::CounterValuesFor(designobj* design, const QByteArray& bytes)
{
    QList<QPair<textpathitem*, int>> values;
    if (!design)
        return values;
    int position = 0;
    for (baseblockentity* block : design->blocks()) {
        // Barcode-printer blocks have no slot in the bytes, so they are passed over without moving
        // position.
        if (block->isBarPrinter())
            continue;
        auto* text = qobject_cast<textpathitem*>(block);
        // A counter whose four bytes do not fit in the input is left out of the result, so its
        // text keeps its current value.
        if (text && text->isCounterPresent() && position + 4 <= bytes.size()) {
            quint32 value = 0;
            // The lowest byte comes first, so the loop runs from the last: 2C 01 00 00 gives 300.
            for (int i = 3; i >= 0; --i)
                value = (value << 8) | quint8(bytes.at(position + i));
            // Counters are signed here; a value above their range stays at the top.
            values.append({ text, int(qMin<quint32>(value, quint32(std::numeric_limits<int>::max()))) });
        }
        // Every other block takes four bytes, counter or not. With a plain text, a printer block
        // and a counter text, the counter is read from bytes 4 to 7.
        position += 4;
    }
    return values;
}

bool commonviewfunc::AssignCounterValues(designobj* design, QByteArray bytes)
{
    // A null design gives an empty list, so nothing is assigned and the result is still true.
    for (const auto& counter : CounterValuesFor(design, bytes))
        counter.first->SetCurrentValue(counter.second);
    return true;
}

bool commonviewfunc::IsNumeric(const char* text)
{
    // Null is treated like an empty text, which also ends in true because the loop finds nothing
    // to reject.
    if (!text)
        return true;
    for (const char* c = text; *c; ++c) {
        if (!((*c >= '0' && *c <= '9') || *c == '-' || *c == '.'))
            return false;
    }
    return true;
}
