// The design byte stream as a whole: length, header, offset table and the
// records of the blocks in marking order; and the window test before a sync.
#include "designstreamwriter.h"

#include <QDebug>
#include <QTime>

#include "baseblockentity.h"
#include "designobj.h"
#include "designstreamlayout.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinecommands.h"
#include "machinetype.h"
#include "softwaredefaults.h"
#include "streamrefusal.h"
#include "textlayout.h"
#include "textpathitem.h"

namespace {

using Layout = DesignStreamLayout;

// Two bytes, hour then minute: 08:30 goes out as 08 1E. An invalid time goes as FF FF, which the
// reader turns back into a null time because 255 is no hour.
void appendTime(QByteArray& out, const QTime& time)
{
    out.append(char(time.isValid() ? time.hour() : 0xFF));
    out.append(char(time.isValid() ? time.minute() : 0xFF));
}

// Sends the first codes of the table in index order. The index is not checked, so sent must not
// exceed N.
template <std::size_t N>
void appendCodes(QByteArray& out, const std::array<QString, N>& codes, int sent)
{
    for (int i = 0; i < sent; ++i)
        out += Layout::codePair(codes[std::size_t(i)], true);
}

}

// Both are held by reference and must outlive the writer.
DesignStreamWriter::DesignStreamWriter(TextLayout& layout, StreamRefusal& refusal)
    : layout(layout)
    , refusal(refusal)
{
}

// Header fields are appended in the order the reader finds them by position, so moving one shifts
// all that follow. The two length bytes go in front last; until then every position in out is two
// less than in the finished stream.
QByteArray DesignStreamWriter::MaketheBytestoSend(designobj* design)
{
    // Must come before any block is built: a reason left from an earlier stream would make the
    // check after the record loop turn this one down.
    refusal.clear();
    if (!design) {
        refusal.refuse(tr("There is no design to send."));
        return QByteArray();
    }
    MaketheVectorBytestoSend(design);
    if (gSoftDefaults)
        gSoftDefaults->barcodecounter = false;

    // The year travels as one byte, so 256 would arrive as 0.
    if (design->startyear < 0 || design->startyear > 0xFF) {
        refusal.refuse(tr("The start year %1 does not fit the machine's field (0 to 255).").arg(design->startyear));
        return QByteArray();
    }

    QByteArray out;
    out += Layout::latin1Field(design->DesignName().left(Layout::NameWidth), Layout::NameWidth);
    out.append(char(design->startyear));
    appendTime(out, design->startdaytime);
    appendTime(out, design->shift1time);
    // Hours that do not parse as HH:mm, an empty string included, go as FF FF and read back as an
    // empty string.
    for (const QString& hours : { design->shift1hour, design->shift2hour, design->shift3hour })
        appendTime(out, QTime::fromString(hours, QStringLiteral("HH:mm")));

    out.append(char(design->IsBarcodePrinterBlockDefined() ? 1 : 0));
    for (const QString& code : { design->shift1code, design->shift2code, design->shift3code })
        out += Layout::codePair(code, false);
    appendCodes(out, design->monthcodes, Layout::MonthCodesSent);
    appendCodes(out, design->yearcodes, Layout::YearCodesSent);
    appendCodes(out, design->datecodes, Layout::DateCodesSent);
    appendCodes(out, design->daycodes, Layout::DayCodesSent);

    // Barcode printers are run by this program after marking and take no
    // place in the stream, however many there are.
    QList<baseblockentity*> sent;
    // List order is kept, since the machine's counter values are matched to blocks by position,
    // with printers skipped there too.
    for (baseblockentity* block : design->blocks()) {
        if (!block->isBarPrinter())
            sent.append(block);
    }
    const int count = sent.size();
    if (count == 0) {
        refusal.refuse(tr("The design has no block the machine marks."));
        return QByteArray();
    }
    if (count > Layout::MaximumBlocks) {
        refusal.refuse(
            tr("The design has %1 blocks; the machine takes at most %2.").arg(count).arg(Layout::MaximumBlocks));
        return QByteArray();
    }
    out.append(char(count));

    QByteArray records;
    // Offsets count from the block count byte: one for that byte, two per table entry. With 3
    // blocks the first record is at 7, and if it is 20 bytes long the second is at 27.
    int offset = 2 * count + 1;
    for (baseblockentity* block : qAsConst(sent)) {
        if (offset > Layout::MaximumLength)
            break;
        out += MachineCommands::make_point(offset);
        // A block without a record still has its table entry; the next block then repeats the same
        // offset, and the reader sees an empty record in that place.
        GetBlockBytes(block);
        const QByteArray record = block->BlockPropBytes();
        records += record;
        offset += record.size();
    }
    // A refused block does not stop the loop, so its reason is picked up here, as is one from the
    // outline points made at the start.
    if (!refusal.reason().isEmpty())
        return QByteArray();
    if (records.isEmpty()) {
        refusal.refuse(tr("The design has no block the machine marks."));
        return QByteArray();
    }
    out += records;
    // The length counts its own two bytes, as the reader compares it with the size of everything
    // that arrived.
    const long long total = 2LL + out.size();
    if (total > Layout::MaximumLength) {
        refusal.refuse(tr("The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.")
                           .arg(total)
                           .arg(Layout::MaximumLength));
        return QByteArray();
    }
    out.prepend(MachineCommands::make_point(int(total)));
    qDebug() << "Bytes to Send =" << out.size();
    return out;
}

// Stops at the first block outside, so blocks after it keep their skip mark and their old layout.
bool DesignStreamWriter::TestOutofWindow(designobj* design)
{
    if (!design)
        return false;
    // Limits are ten times the machine's maxima, the same scale the reader tests with; without a
    // machine both are 0.
    const double maxX = gMachine ? gMachine->XMax() * 10 : 0.0;
    const double maxY = gMachine ? gMachine->YMax() * 10 : 0.0;
    for (baseblockentity* block : design->blocks()) {
        block->SetSkipOnce(false);
        basegraphicentity* drawn = nullptr;
        if (auto* text = qobject_cast<textpathitem*>(block)) {
            // Laid out afresh, with the marking string it will be marked with.
            text->SetMarkingString(TextLayout::GetMarkingString(text, design));
            text->setmyPath(layout.AddFontText(text, text->InsertionPoint()));
            drawn = text;
        } else if (auto* pathBlock = qobject_cast<linecurvepathitem*>(block)) {
            drawn = pathBlock;
        }
        // Blocks that are neither text nor line/curve leave drawn null and cannot fail the test,
        // though their skip mark is cleared as well.
        if (drawn && drawn->checkOutofMarkingWindow(maxX, maxY))
            return true;
    }
    return false;
}
