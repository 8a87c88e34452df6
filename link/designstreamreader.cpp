// A design byte stream read back from the machine becomes a design: its
// header values and one block per record. The stream is checked whole
// before anything is built, so a malformed one changes nothing.
#include "designstreamreader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QTime>
#include <QVector>

#include <limits>
#include <memory>
#include <vector>

#include "bytecursor.h"
#include "commonfunctions.h"
#include "designobj.h"
#include "designstreamlayout.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinetype.h"
#include "nongraphicentity.h"
#include "streamrefusal.h"
#include "textlayout.h"
#include "textpathitem.h"

namespace {

using Layout = DesignStreamLayout;

Q_LOGGING_CATEGORY(lcStreamReader, "brivolte.stream.reader", QtInfoMsg)

constexpr int MaximumForceCode = 9;
constexpr int FallbackForceCode = 6;

// One record as it lies in the stream: its kind (0 for an empty record)
// and its bytes, checked against the size its kind gives.
struct RecordSpan
{
    int kind = 0;
    QByteArray bytes;
};

quint8 byteAt(const QByteArray& bytes, int at) { return quint8(bytes.at(at)); }

quint16 u16At(const QByteArray& bytes, int at) { return quint16(byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8)); }

int u32At(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | byteAt(bytes, at + i);
    // Our writer never sends more; anything above is kept at the top.
    return value > quint32(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(value);
}

double tenthsAt(const QByteArray& bytes, int at) { return u16At(bytes, at) / 10.0; }

QTime timeAt(const QByteArray& bytes, int at)
{
    const int hour = byteAt(bytes, at);
    const int minute = byteAt(bytes, at + 1);
    return QTime::isValid(hour, minute, 0) ? QTime(hour, minute) : QTime();
}

QString codeAt(const QByteArray& bytes, int at) { return Layout::fieldText(bytes.mid(at, 2)); }

int forceCodeFrom(int value) { return value > MaximumForceCode ? FallbackForceCode : value; }

// Glyph definitions: a count, an index of (width, offset) per glyph and the
// glyph points, offsets counted from the end of the count byte. The first
// glyph starts right after the index, each glyph is a whole number of
// 2-byte points and ends with its 00 00, so the record goes back to the
// machine as the machine gave it. Empty when they are, else the fault.
QString glyphDefinitionsProblem(const QByteArray& glyphs)
{
    const auto problem = [](const char* text) { return QCoreApplication::translate("DesignStreamReader", text); };
    ByteCursor cursor(glyphs);
    quint8 count = 0;
    if (!cursor.readU8(count))
        return problem("its glyph definitions are empty");
    const int glyphCount = count + Layout::DigitGlyphs;
    const int indexSize = Layout::GlyphIndexEntrySize * glyphCount;
    QVector<int> starts;
    for (int i = 0; i < glyphCount; ++i) {
        quint8 width = 0;
        quint16 offset = 0;
        if (!cursor.readU8(width) || !cursor.readU16LE(offset))
            return problem("its glyph index is cut short");
        if (i == 0 && offset != indexSize)
            return problem("its first glyph starts at %1, not right after the glyph index at %2")
                .arg(offset)
                .arg(indexSize);
        if ((i > 0 && offset < starts.last()) || 1 + int(offset) > glyphs.size())
            return problem("its glyph %1 lies outside the glyph definitions or out of order").arg(i + 1);
        starts.append(offset);
    }
    for (int i = 0; i < glyphCount; ++i) {
        const int start = 1 + starts.at(i);
        const int end = i + 1 < glyphCount ? 1 + starts.at(i + 1) : glyphs.size();
        if ((end - start) % 2 != 0)
            return problem("its glyph %1 has %2 bytes, not whole 2-byte points").arg(i + 1).arg(end - start);
        if (end - start < 2 || glyphs.at(end - 2) != '\0' || glyphs.at(end - 1) != '\0')
            return problem("its glyph %1 does not end with 00 00").arg(i + 1);
    }
    return QString();
}

// Whether a record's own fields (its size, its point or glyph lengths)
// agree with the bytes it spans; records of unknown kinds pass, to be left
// out when the blocks are built.
bool recordWellFormed(const RecordSpan& record, QString& problem)
{
    const QByteArray& r = record.bytes;
    switch (record.kind) {
    case Layout::MachineFontText:
        if (r.size() == Layout::TextRecordSize)
            return true;
        break;
    case Layout::GlyphText:
        if (r.size() >= Layout::GlyphDefinitionsAt
            && r.size() == Layout::GlyphDefinitionsAt + u16At(r, Layout::GlyphLengthAt)) {
            problem = glyphDefinitionsProblem(r.mid(Layout::GlyphDefinitionsAt));
            return problem.isEmpty();
        }
        break;
    case Layout::Outline:
        if (r.size() >= Layout::OutlineHeaderSize
            && r.size() == Layout::OutlineHeaderSize + u16At(r, Layout::OutlinePointLengthAt)
            && u16At(r, Layout::OutlinePointLengthAt) % 4 == 0)
            return true;
        break;
    case Layout::Point:
        if (r.size() == Layout::PointRecordSize)
            return true;
        break;
    case Layout::StartSwitch:
        if (r.size() == 1)
            return true;
        break;
    default:
        return true; // unknown kinds are left out, not refused
    }
    problem =
        QStringLiteral("a record of kind %1 has %2 bytes that do not match its fields").arg(record.kind).arg(r.size());
    return false;
}

// A machine-font text gets its marking string and its path, as on the canvas.
void layOutText(TextLayout& layout, textpathitem* block, designobj* design)
{
    block->SetMarkingString(TextLayout::GetMarkingString(block, design));
    block->setmyPath(layout.AddFontText(block, block->InsertionPoint()));
}

bool outsideWindow(basegraphicentity* block)
{
    if (!gMachine)
        return false;
    return block->checkOutofMarkingWindow(gMachine->XMax() * 10, gMachine->YMax() * 10);
}

// A drawn block read back can be picked and moved as if placed by hand. It
// joins the design unless the window test is asked for and it lies outside
// the marking window: then it is deleted and false returned.
template <class Block>
bool addPlaced(designobj* design, Block* block, bool windowTest)
{
    block->SetItemSelectable(true);
    block->SetItemMovable(true);
    block->setAcceptHoverEvents(true);
    block->isPlaced = true;
    if (windowTest && outsideWindow(block)) {
        delete block;
        return false;
    }
    design->AddBlocktoList(block);
    return true;
}

}

DesignStreamReader::DesignStreamReader(TextLayout& layout, StreamRefusal& refusal)
    : layout(layout)
    , refusal(refusal)
{
}

// Records that this program cannot rebuild (glyph texts, whose characters
// the stream does not carry, and blocks the machine does not mark) come
// back as placeholders that keep their place in the marking order, so the
// counter values the machine reports by position still meet their blocks,
// and a sync sends the record back as it came.
bool DesignStreamReader::MaketheDesignfromBytes(designobj* design, const QByteArray& bytes)
{
    refusal.clear();
    lastReadStatus = StreamReadStatus::Refused;
    leftOutCount = 0;
    if (!design) {
        refusal.refuse(tr("There is no design to read into."));
        return false;
    }

    ByteCursor cursor(bytes);
    quint16 total = 0;
    if (!cursor.readU16LE(total)) {
        refusal.refuse(tr("The design from the machine is too short to hold its length."));
        return false;
    }
    qDebug() << "Total Bytes = " << total;
    if (int(total) != bytes.size()) {
        refusal.refuse(tr("The design from the machine says %1 bytes but %2 arrived.").arg(total).arg(bytes.size()));
        return false;
    }
    if (bytes.size() < Layout::OffsetTableAt) {
        refusal.refuse(tr("The design from the machine is too short to hold its header."));
        return false;
    }
    const int count = byteAt(bytes, Layout::BlockCountAt);
    if (count == 0 || count > Layout::MaximumBlocks) {
        refusal.refuse(tr("The design from the machine holds no blocks."));
        return false;
    }
    if (!cursor.seek(std::size_t(Layout::OffsetTableAt)) || !cursor.has(std::size_t(2 * count))) {
        refusal.refuse(tr("The design from the machine is too short for its %1 blocks.").arg(count));
        return false;
    }
    // Records lie back to back after the offset table, in list order.
    QVector<int> starts;
    int expected = 2 * count + 1;
    for (int i = 0; i < count; ++i) {
        quint16 offset = 0;
        cursor.readU16LE(offset);
        const bool inOrder = i == 0 ? offset == expected : offset >= starts.last() - Layout::BlockCountAt;
        if (!inOrder || Layout::BlockCountAt + int(offset) > bytes.size()) {
            refusal.refuse(tr("The design from the machine has a block %1 that points outside it.").arg(i + 1));
            return false;
        }
        starts.append(Layout::BlockCountAt + int(offset));
    }
    std::vector<RecordSpan> records;
    for (int i = 0; i < count; ++i) {
        const int end = i + 1 < count ? starts.at(i + 1) : bytes.size();
        RecordSpan record;
        record.bytes = bytes.mid(starts.at(i), end - starts.at(i));
        record.kind = record.bytes.isEmpty() ? 0 : byteAt(record.bytes, 0);
        QString problem;
        if (!recordWellFormed(record, problem)) {
            refusal.refuse(tr("The design from the machine is damaged: block %1, %2.").arg(i + 1).arg(problem));
            return false;
        }
        records.push_back(record);
    }

    // Everything is in place: from here on nothing can fail.
    design->SetDesignName(Layout::fieldText(bytes.mid(Layout::NameAt, Layout::NameWidth)));
    design->startyear = byteAt(bytes, Layout::StartYearAt);
    design->startdaytime = timeAt(bytes, Layout::StartOfDayAt);
    design->shift1time = timeAt(bytes, Layout::Shift1TimeAt);
    QString* const hours[] = { &design->shift1hour, &design->shift2hour, &design->shift3hour };
    QString* const codes[] = { &design->shift1code, &design->shift2code, &design->shift3code };
    for (int i = 0; i < 3; ++i) {
        const QTime time = timeAt(bytes, Layout::ShiftHoursAt + 2 * i);
        *hours[i] = time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
        *codes[i] = codeAt(bytes, Layout::ShiftCodesAt + 2 * i);
    }
    for (int i = 0; i < Layout::MonthCodesSent; ++i)
        design->monthcodes[std::size_t(i)] = codeAt(bytes, Layout::MonthCodesAt + 2 * i);
    for (int i = 0; i < Layout::YearCodesSent; ++i)
        design->yearcodes[std::size_t(i)] = codeAt(bytes, Layout::YearCodesAt + 2 * i);
    for (int i = 0; i < Layout::DateCodesSent; ++i)
        design->datecodes[std::size_t(i)] = codeAt(bytes, Layout::DateCodesAt + 2 * i);
    for (int i = 0; i < Layout::DayCodesSent; ++i)
        design->daycodes[std::size_t(i)] = codeAt(bytes, Layout::DayCodesAt + 2 * i);

    for (const RecordSpan& record : records) {
        const QByteArray& r = record.bytes;
        switch (record.kind) {
        case Layout::MachineFontText: {
            auto* text = new textpathitem();
            text->SetTypeofBlock(CommonFunctions::Text);
            text->SetNameinList(CommonFunctions::defaultListName(CommonFunctions::Text));
            text->SetFontNumber(byteAt(r, 1));
            text->SetCommandString(Layout::fieldText(r.mid(Layout::TextFieldAt, Layout::TextFieldWidth)));
            text->SetInsertPoint(QPointF(tenthsAt(r, 103), tenthsAt(r, 105)));
            text->SetAngle(tenthsAt(r, 107));
            text->SetFontHeight(tenthsAt(r, 109));
            text->SetCircleDiameter(u16At(r, 111) / 5.0);
            text->SetCurrentValue(u32At(r, Layout::CounterValueAt));
            text->SetStopValue(u32At(r, 117));
            text->SetTypeofReset(byteAt(r, 121));
            text->SetCircularText(byteAt(r, 122) != 0);
            text->SetFixedCenter(byteAt(r, 123) == 0);
            text->SetWidthScale(byteAt(r, 124) / 10.0);
            text->SetSpacing(byteAt(r, 125) / 10.0);
            text->SetIncrement(byteAt(r, 126));
            text->SetFlipText(byteAt(r, 127) != 0);
            text->SetForceCode(forceCodeFrom(byteAt(r, 128)));
            text->SetDigits(byteAt(r, 129));
            text->SetResetTimeofDay(timeAt(r, 130));
            text->SetMaxDigits(byteAt(r, 135) != 0);
            text->SetStartValue(u32At(r, 137));
            text->SetMirror(false);
            text->SetInverted(false);
            layOutText(layout, text, design);
            if (!addPlaced(design, text, true))
                ++leftOutCount;
            break;
        }
        case Layout::Outline: {
            auto* logo = new linecurvepathitem();
            logo->SetTypeofBlock(CommonFunctions::Vector);
            logo->SetNameinList(CommonFunctions::defaultListName(CommonFunctions::Vector));
            logo->SetPLTFile(Layout::fieldText(r.mid(1, Layout::OutlineNameWidth)));
            const int flag = byteAt(r, Layout::OutlineFlagAt);
            // A symbol comes back as its module outline, struck as dots.
            logo->SetAspect(flag != 0);
            logo->SetDotMarking(flag == Layout::SymbolOutlineFlag);
            logo->SetInsertPoint(QPointF(tenthsAt(r, 42), tenthsAt(r, 44)));
            logo->SetAngle(tenthsAt(r, 46));
            logo->SetForceCode(forceCodeFrom(byteAt(r, Layout::OutlineForceAt)));
            logo->SetCurveMarkBytes(r.mid(Layout::OutlineHeaderSize));
            GetPLTPathfromBytes(logo);
            // The size the user gave, not the outline's, which lost its
            // last decimal on the way: set once the block is placed, since
            // placing sizes a path block to its outline.
            if (addPlaced(design, logo, true)) {
                logo->SetWidth(tenthsAt(r, 48));
                logo->SetHeight(tenthsAt(r, 50));
            } else {
                ++leftOutCount;
            }
            break;
        }
        case Layout::Point: {
            auto* point = new linecurvepathitem();
            point->SetTypeofBlock(CommonFunctions::Point);
            point->SetNameinList(CommonFunctions::defaultListName(CommonFunctions::Point));
            point->SetInsertPoint(QPointF(tenthsAt(r, 1), tenthsAt(r, 3)));
            addPlaced(design, point, false);
            break;
        }
        case Layout::StartSwitch: {
            auto* pause = new nongraphicentity();
            pause->SetTypeofBlock(CommonFunctions::StartSwitch);
            pause->SetNameinList(CommonFunctions::defaultListName(CommonFunctions::StartSwitch));
            design->AddBlocktoList(pause);
            break;
        }
        case 0:
        case Layout::GlyphText: {
            auto* kept = new nongraphicentity();
            kept->SetTypeofBlock(CommonFunctions::Unset);
            if (record.kind == Layout::GlyphText)
                kept->SetNameinList(Layout::fieldText(r.mid(Layout::TextFieldAt, Layout::TextFieldWidth)));
            kept->SetBlockPropBytes(r);
            design->AddBlocktoList(kept);
            break;
        }
        default:
            qCDebug(lcStreamReader) << "Record of unknown kind" << record.kind << "left out";
            ++leftOutCount;
            break;
        }
    }
    // The printer runs after marking and has no record: only its flag says
    // the design had one.
    if (byteAt(bytes, Layout::BarcodePrinterFlagAt) != 0) {
        auto* printer = new nongraphicentity();
        printer->SetTypeofBlock(CommonFunctions::BarPrinter);
        printer->SetNameinList(CommonFunctions::defaultListName(CommonFunctions::BarPrinter));
        design->AddBlocktoList(printer);
    }
    lastReadStatus = leftOutCount > 0 ? StreamReadStatus::LeftOut : StreamReadStatus::Read;
    return leftOutCount > 0;
}

bool DesignStreamReader::GetPLTPathfromBytes(linecurvepathitem* block)
{
    if (!block)
        return false;
    const QByteArray bytes = block->CurveMarkBytes();
    ByteCursor cursor(bytes);
    const int points = int(bytes.size() / 4);
    QPainterPath path;
    bool alternateMoves = false;
    bool previousWasMove = true;
    for (int i = 0; i < points; ++i) {
        quint16 x = 0;
        quint16 y = 0;
        cursor.readU16BE(x);
        cursor.readU16BE(y);
        const bool xFlag = x & 0x8000;
        const bool yFlag = y & 0x8000;
        const QPointF p((x & 0x7FFF) / 10.0, (y & 0x7FFF) / 10.0);
        qCDebug(lcStreamReader) << "POInt Parameters " << xFlag << yFlag;
        bool move = false;
        if (i == 0)
            move = true;
        else if (i == points - 1)
            move = false;
        else if (xFlag && !yFlag) {
            move = alternateMoves;
            alternateMoves = !alternateMoves;
        } else if (!xFlag && yFlag) {
            move = previousWasMove;
        }
        // Every point comes back, so the path sends the bytes it came from:
        // a dot (a line to where its move went) and a point the tenths put
        // on the one before are lines of no length, which lineTo drops.
        if (move)
            path.moveTo(p);
        else if (previousWasMove && path.currentPosition() == p)
            CommonFunctions::appendDot(path, p);
        else
            CommonFunctions::appendLine(path, p);
        previousWasMove = move;
    }
    if (path.isEmpty())
        return false;
    block->setmyPath(path);
    return true;
}

QList<QPair<textpathitem*, int>> DesignStreamReader::CounterValuesFor(designobj* design, const QByteArray& bytes)
{
    QList<QPair<textpathitem*, int>> values;
    if (!design)
        return values;
    int position = 0;
    for (baseblockentity* block : design->blocks()) {
        if (block->isBarPrinter())
            continue;
        auto* text = qobject_cast<textpathitem*>(block);
        if (text && text->isCounterPresent() && position + 4 <= bytes.size())
            values.append({ text, u32At(bytes, position) });
        position += 4;
    }
    return values;
}

bool DesignStreamReader::AssignCounterValues(designobj* design, const QByteArray& bytes)
{
    for (const auto& counter : CounterValuesFor(design, bytes))
        counter.first->SetCurrentValue(counter.second);
    return true;
}
