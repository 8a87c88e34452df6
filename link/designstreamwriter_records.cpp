// One record per block of the design byte stream: machine-font texts with
// their counter settings, texts in other fonts with glyph definitions,
// logos and symbols as outline points, points and start switches.
#include "designstreamwriter.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

#include "clocksource.h"
#include "designstreamlayout.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinecommands.h"
#include "nongraphicentity.h"
#include "softwaredefaults.h"
#include "streamrefusal.h"
#include "textpathitem.h"

namespace {

using Layout = DesignStreamLayout;

// A force code the machine does not know is sent as this, and kept.
constexpr int MaximumForceCode = 9;
constexpr int FallbackForceCode = 6;

QString translated(const char* text) { return QCoreApplication::translate("DesignStreamWriter", text); }

// Appends fields and remembers the first one that does not fit, so a record
// is either whole and true or refused with a reason: no value ever wraps.
class FieldWriter
{
public:
    QByteArray bytes;
    QString problem;

    void u8(long long value, const char* what)
    {
        if (value < 0 || value > 0xFF)
            fail(what, QString::number(value), 0xFF);
        bytes.append(char(value & 0xFF));
    }
    // Fractional values x 10, truncated; 1.25 travels as 12.
    void u8Tenths(double value, const char* what)
    {
        const int tenths = MachineCommands::tenths(value);
        if (tenths < 0 || tenths > 0xFF)
            fail(what, QString::number(value), 25.5);
        bytes.append(char(tenths & 0xFF));
    }
    void flag(bool value) { bytes.append(char(value ? 1 : 0)); }
    // Canvas values x 10; below zero is sent as 0, the machine's edge.
    void u16Tenths(double value, const char* what) { u16Value(MachineCommands::tenths(value), what, value, 6553.5); }
    void u16(long long value, const char* what) { u16Value(value, what, double(value), 65535); }
    // Counter values; below zero is sent as 0.
    void u32(int value)
    {
        const quint32 whole = value < 0 ? 0u : quint32(value);
        for (int i = 0; i < 4; ++i)
            bytes.append(char((whole >> (8 * i)) & 0xFF));
    }
    // Hour and minute; an unset time goes as 0xFF 0xFF.
    void time(const QTime& value)
    {
        bytes.append(char(value.isValid() ? value.hour() : 0xFF));
        bytes.append(char(value.isValid() ? value.minute() : 0xFF));
    }
    void raw(const QByteArray& more) { bytes += more; }

private:
    void u16Value(long long whole, const char* what, double shown, double limit)
    {
        if (whole < 0)
            whole = 0;
        if (whole > 0xFFFF)
            fail(what, QString::number(shown), limit);
        bytes += MachineCommands::make_point(int(whole & 0xFFFF));
    }
    void fail(const char* what, const QString& value, double limit)
    {
        if (problem.isEmpty())
            problem = translated("its %1 (%2) does not fit the machine's field (at most %3)")
                          .arg(translated(what), value, QString::number(limit));
    }
};

int clampedForceCode(basegraphicentity* block)
{
    if (block->ForceCode() > MaximumForceCode)
        block->SetForceCode(FallbackForceCode);
    return block->ForceCode();
}

// The text the machine marks: a machine-font text as typed, codes and all;
// any other text as its mask, whose fixed characters the glyphs supply.
QString textFieldOf(textpathitem* text, int kind)
{
    if (kind == Layout::GlyphText)
        return text->convertmarkstring().trimmed();
    QString command = text->CommandString().trimmed();
    if (text->isScannerCmdPresent())
        command.replace(QStringLiteral("@K@"), text->ScanCommandString().trimmed());
    return command;
}

FieldWriter textRecord(textpathitem* text, int kind)
{
    FieldWriter w;
    w.u8(kind, "kind");
    w.u8(text->FontNumber(), "font number");
    const QString field = textFieldOf(text, kind);
    if (field.size() > Layout::TextFieldCharacters && w.problem.isEmpty())
        w.problem = translated("its text has %1 characters; the machine takes at most %2")
                        .arg(field.size())
                        .arg(Layout::TextFieldCharacters);
    QByteArray textBytes = Layout::latin1Text(field, Layout::TextFieldCharacters);
    textBytes.append('\r');
    textBytes.append(QByteArray(Layout::TextFieldWidth - textBytes.size(), ' '));
    w.raw(textBytes);
    w.u16Tenths(text->InsertionPoint().x(), "insertion point x");
    w.u16Tenths(text->InsertionPoint().y(), "insertion point y");
    w.u16(Layout::angleTenths(text->Angle()), "angle");
    w.u16Tenths(text->FontHeight(), "font height");
    w.u16Tenths(text->CircleDiameter() * 0.5, "circle radius");
    w.u32(text->CurrentValue());
    w.u32(text->StopValue());
    w.u8(text->TypeofReset(), "counter reset type");
    w.flag(text->isCircularText());
    w.flag(!text->isFixedCenter());
    w.u8Tenths(text->WidthScale(), "width scale");
    w.u8Tenths(text->Spacing(), "character spacing");
    w.u8(text->Increment(), "counter increment");
    w.flag(text->isFlipTextCurve());
    w.u8(clampedForceCode(text), "force code");
    w.u8(text->Digits(), "counter digits");
    w.time(text->ResetTimeofDay());
    const QDate today = clocksource::now().date();
    w.u16(today.dayOfYear(), "day of the year");
    // Years 2000 to 2255 travel as the year minus 2000.
    w.bytes.append(char((today.year() + 48) & 0xFF));
    w.flag(text->IsMaxDigits());
    w.bytes.append('\0');
    w.u32(text->StartValue());
    return w;
}

FieldWriter outlineRecord(basegraphicentity* block, const QString& name, int flag)
{
    FieldWriter w;
    w.u8(Layout::Outline, "kind");
    w.raw(Layout::latin1Field(name.left(Layout::OutlineNameWidth).trimmed(), Layout::OutlineNameWidth));
    w.u8(flag, "outline flag");
    w.u16Tenths(block->InsertionPoint().x(), "insertion point x");
    w.u16Tenths(block->InsertionPoint().y(), "insertion point y");
    w.u16(Layout::angleTenths(block->Angle()), "angle");
    w.u16Tenths(block->Width(), "width");
    w.u16Tenths(block->Height(), "height");
    const QByteArray points = block->CurveMarkBytes();
    if (points.size() > 0xFFFF && w.problem.isEmpty())
        w.problem = translated("its outline has %1 points; the machine takes at most %2")
                        .arg(points.size() / 4)
                        .arg(0xFFFF / 4);
    w.u16(qMin(points.size(), 0xFFFF), "outline length");
    w.u8(clampedForceCode(block), "force code");
    w.raw(points);
    return w;
}

FieldWriter pointRecord(basegraphicentity* block)
{
    FieldWriter w;
    w.u8(Layout::Point, "kind");
    w.u16Tenths(block->InsertionPoint().x(), "insertion point x");
    w.u16Tenths(block->InsertionPoint().y(), "insertion point y");
    return w;
}

}

void DesignStreamWriter::GetBlockBytes(baseblockentity* block)
{
    if (!block)
        return;
    FieldWriter record;
    if (auto* text = qobject_cast<textpathitem*>(block)) {
        const int fontType = text->TypeOfFont();
        if (fontType == 1) {
            record = textRecord(text, Layout::MachineFontText);
        } else if (fontType == 3 || fontType == 4) {
            if (text->isCounterPresent() && gSoftDefaults)
                gSoftDefaults->barcodecounter = true;
            record = outlineRecord(text, text->FontFileName(), Layout::SymbolOutlineFlag);
        } else {
            const QString before = refusal.reason();
            MaketheFontBytestoSend(text);
            if (refusal.reason() != before) {
                refusal.setReason(tr("Block %1: %2").arg(block->SortIndex() + 1).arg(refusal.reason()));
                block->SetBlockPropBytes(QByteArray());
                return;
            }
            record = textRecord(text, Layout::GlyphText);
            const QByteArray glyphs = text->CurveMarkBytes();
            record.u16(glyphs.size(), "glyph definitions length");
            record.raw(glyphs);
        }
    } else if (auto* pathBlock = qobject_cast<linecurvepathitem*>(block)) {
        if (pathBlock->isVector()) {
            // A dot-marked outline (a symbol read back from the machine is
            // one) is struck as dots, which only the symbol flag tells.
            const int flag =
                pathBlock->isDotMarking() ? Layout::SymbolOutlineFlag : (pathBlock->isAspectRatio() ? 1 : 0);
            record = outlineRecord(pathBlock, pathBlock->PLTFileName(), flag);
        } else if (pathBlock->isPoint()) {
            record = pointRecord(pathBlock);
        }
    } else if (block->isStartSwitch()) {
        record.u8(Layout::StartSwitch, "kind");
    } else if (block->TypeofBlock() == CommonFunctions::Unset && qobject_cast<nongraphicentity*>(block)) {
        // Read back from the machine and not rebuilt here: it goes back as
        // it came.
        record.raw(block->BlockPropBytes());
    }
    if (!record.problem.isEmpty()) {
        refusal.refuse(tr("Block %1: %2.").arg(block->SortIndex() + 1).arg(record.problem));
        record.bytes.clear();
    }
    block->SetBlockPropBytes(record.bytes);
}
