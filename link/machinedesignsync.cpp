#include "machinedesignsync.h"

#include <QLoggingCategory>

#include "commonviewfunc.h"
#include "commonfunctions.h"
#include "designobj.h"
#include "designstreamlayout.h"
#include "globals.h"
#include "softwaredefaults.h"
#include "textpathitem.h"

namespace {

Q_LOGGING_CATEGORY(lcMachineDesign, "brivolte.link.machinedesign", QtInfoMsg)

using Layout = DesignStreamLayout;

// A glyph text comes back from the stream as its record, kept whole.
bool isKeptGlyphText(baseblockentity* block)
{
    const QByteArray& record = block->BlockPropBytes();
    return block->TypeofBlock() == CommonFunctions::Unset && record.size() >= Layout::TextRecordSize
        && quint8(record.at(0)) == Layout::GlyphText;
}

// Whether a kept glyph text marks a counter: its mask keeps the token.
bool keptGlyphTextCounts(baseblockentity* block)
{
    return block->BlockPropBytes().mid(Layout::TextFieldAt, Layout::TextFieldWidth).contains("@C@");
}

// The counter answer given to a design read from the stream, 4 bytes a
// block in list order as DesignStreamReader::AssignCounterValues reads it;
// kept glyph texts take theirs into their records. False when the answer
// lacks a value for one of the counters.
bool assignCounters(designobj* design, const QByteArray& counterBytes)
{
    int counted = 0;
    int position = 0;
    QList<QPair<baseblockentity*, QByteArray>> glyphRecords;
    for (baseblockentity* block : design->blocks()) {
        if (block->isBarPrinter())
            continue;
        auto* text = qobject_cast<textpathitem*>(block);
        const bool counts =
            (text && text->isCounterPresent()) || (isKeptGlyphText(block) && keptGlyphTextCounts(block));
        if (counts) {
            if (position + 4 > counterBytes.size())
                return false;
            ++counted;
            if (!text) {
                QByteArray record = block->BlockPropBytes();
                record.replace(Layout::CounterValueAt, 4, counterBytes.mid(position, 4));
                glyphRecords.append({ block, record });
            }
        }
        position += 4;
    }
    DesignStreamReader::AssignCounterValues(design, counterBytes);
    for (const auto& kept : glyphRecords)
        kept.first->SetBlockPropBytes(kept.second);
    return true;
}

} // namespace

QByteArray MachineDesignSync::streamOf(designobj* design)
{
    if (!design)
        return QByteArray();
    // Encoding leaves the barcode-counter indication behind for the caller
    // that sends; a comparison must not change what that caller reads.
    const bool barcodeCounter = gSoftDefaults && gSoftDefaults->barcodecounter;
    commonviewfunc encoder;
    const QByteArray bytes = encoder.MaketheBytestoSend(design);
    if (gSoftDefaults)
        gSoftDefaults->barcodecounter = barcodeCounter;
    return bytes;
}

QByteArray MachineDesignSync::withCounters(const QByteArray& streamBytes, const QByteArray& counterBytes)
{
    if (streamBytes.isEmpty())
        return QByteArray();
    designobj machines;
    commonviewfunc reader;
    reader.MaketheDesignfromBytes(&machines, streamBytes);
    QByteArray stepped;
    if (reader.LastReadStatus() != commonviewfunc::StreamReadStatus::Read)
        qCInfo(lcMachineDesign) << "The machine's design does not read back whole:" << reader.StreamError();
    else if (!assignCounters(&machines, counterBytes))
        qCInfo(lcMachineDesign) << "The counter answer of" << counterBytes.size()
                                << "bytes lacks values for the machine's design";
    else
        stepped = streamOf(&machines);
    const QList<baseblockentity*> made = machines.blocks();
    machines.setBlocks({});
    qDeleteAll(made);
    return stepped;
}

bool MachineDesignSync::countersStepped(const QByteArray& counterBytes)
{
    if (confirmedBytes.isEmpty())
        return false;
    confirmedBytes = withCounters(confirmedBytes, counterBytes);
    return !confirmedBytes.isEmpty();
}

bool MachineDesignSync::holdsBytes(const QByteArray& streamBytes) const
{
    return !confirmedBytes.isEmpty() && !streamBytes.isEmpty() && streamBytes == confirmedBytes;
}
