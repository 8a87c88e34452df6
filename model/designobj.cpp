/*
 * Keeps one job's settings as plain values next to an ordered list of block pointers, and makes
 * each block's sort index, and a drawn block's Z value, follow its place in that list. List
 * operations change the list first, then renumber, and only then announce, because the announced
 * rows are built from the sort indexes. Adding, removing and replacing the whole list announce
 * nothing, so their callers use RepopulateList() when the rows should be shown again. Counter and
 * CSV methods walk the same list and act on text blocks alone. SetDesignDefaults() fills the
 * settings from the global preferences.
 */
#include "designobj.h"

#include <QStringList>

#include <algorithm>

#include "baseblockentity.h"
#include "basegraphicentity.h"
#include "globals.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"
#include "textpathitem.h"

namespace {

// Copies a preference table entry by entry; a preference table shorter than
// the design's (a preference file with entries missing) leaves the rest
// empty rather than reading past its end.
template <std::size_t N>
void copyTable(std::array<QString, N>& target, const QStringList& source)
{
    // The target size N is deduced from the array, so every entry is written and no old value
    // survives. With 12 month codes in the source, monthcodes[12] becomes empty.
    for (std::size_t i = 0; i < N; ++i)
        target[i] = int(i) < source.size() ? source.at(int(i)) : QString();
}

// Gives null for a block that is not text, which is how the loops below skip other kinds.
textpathitem* asText(baseblockentity* block) { return qobject_cast<textpathitem*>(block); }

}

// The settings start at the zeros and empty strings given in the class; the preferences are not
// read until SetDesignDefaults() is called.
designobj::designobj(QObject* parent)
    : QObject(parent)
{
}

designobj::~designobj() = default;

// These accessors store and return values as given. They check no range and emit no signal, so
// whoever sets a value must also refresh whatever displays it.
bool designobj::IsDesignLoaded() { return designLoaded; }
void designobj::SetLoadedDesign(bool value) { designLoaded = value; }
double designobj::XOrigin() { return originX; }
void designobj::SetOriginX(double value) { originX = value; }
double designobj::YOrigin() { return originY; }
void designobj::SetOriginY(double value) { originY = value; }
double designobj::ZOrigin() { return originZ; }
void designobj::SetOriginZ(double value) { originZ = value; }
double designobj::ROrigin() { return originR; }
void designobj::SetOriginR(double value) { originR = value; }
double designobj::JobDiameter() { return jobDiameter; }
void designobj::SetJobDiameter(double value) { jobDiameter = value; }
QString designobj::DesignName() { return designName; }
void designobj::SetDesignName(QString value) { designName = value; }
QString designobj::MachineName() { return machineName; }
void designobj::SetMachineName(QString value) { machineName = value; }
QString designobj::CSVFileName() { return csvFileName; }
void designobj::SetCSVFileName(QString value) { csvFileName = value; }
double designobj::DotDistance() { return dotDistance; }
void designobj::SetDotDistance(double value) { dotDistance = value; }
int designobj::DotRepeat() { return dotRepeat; }
void designobj::SetDotRepeat(int value) { dotRepeat = value; }
int designobj::Repeat() { return markingRepeat; }
void designobj::SetMarkingRepeat(int value) { markingRepeat = value; }
int designobj::MarkSpeed() { return markingSpeed; }
void designobj::SetMarkingSpeed(int value) { markingSpeed = value; }
int designobj::MoveSpeed() { return movingSpeed; }
void designobj::SetMovingSpeed(int value) { movingSpeed = value; }
int designobj::ONDelay() { return onDelay; }
void designobj::SetOndelayStylus(int value) { onDelay = value; }
int designobj::OFFDelay() { return offDelay; }
void designobj::SetOffdelayStylus(int value) { offDelay = value; }
int designobj::StylusType() { return stylusType; }
void designobj::SetStylusType(int value) { stylusType = value; }
bool designobj::CSVFileMarking() { return csvMarking; }
void designobj::SetCSVFileMarking(bool value) { csvMarking = value; }
int designobj::NoofSidesofPolygon() { return polygonSides; }
void designobj::SetNoofSidesofPolygon(int value) { polygonSides = value; }
bool designobj::IsOpenPasswordEnabled() { return openPasswordEnabled; }
void designobj::SetOpenPasswordEnable(bool value) { openPasswordEnabled = value; }
bool designobj::IsModifyPasswordEnabled() { return modifyPasswordEnabled; }
void designobj::SetModifyPasswordEnable(bool value) { modifyPasswordEnabled = value; }
QString designobj::PasswordtoOpen() { return openPassword; }
void designobj::SetPasswordOpen(QString value) { openPassword = value; }
QString designobj::PasswordtoModify() { return modifyPassword; }
void designobj::SetPasswordModify(QString value) { modifyPassword = value; }
int designobj::TotalMarkCount() { return totalMarkCount; }
void designobj::SetTotalMarkCount(int value) { totalMarkCount = value; }
int designobj::CurrentMarkCount() { return currentMarkCount; }
void designobj::SetCurrentMarkCount(int value) { currentMarkCount = value; }
int designobj::ResetMarkCounter() { return countSinceReset; }
void designobj::SetResetMarkCount(int value) { countSinceReset = value; }
int designobj::StopMarkingCounter() { return stopMarkingCount; }
void designobj::SetStopMarkingCounter(int value) { stopMarkingCount = value; }
bool designobj::IsResetStopMarkingCounter() { return resetAtStopCount; }
void designobj::SetResetStopMarkingCounter(bool value) { resetAtStopCount = value; }
bool designobj::IsOperatingAsTwoAxis() { return twoAxisOperation; }
void designobj::SetOperatingAsTwoAxis(bool value) { twoAxisOperation = value; }
int designobj::ForceCode() { return forceCode; }
void designobj::SetForceCode(int value) { forceCode = value; }
int designobj::LayoutComponent() { return layoutComponent; }
void designobj::SetLayoutComponent(int value) { layoutComponent = value; }
bool designobj::isDesignLayout() { return designLayout; }
void designobj::SetDesignLayout(bool value) { designLayout = value; }
int designobj::RotaryType() { return rotaryType; }
void designobj::SetRotaryType(int value) { rotaryType = value; }
int designobj::RotaryOrientation() { return rotaryOrientation; }
void designobj::SetRotaryOrientation(int value) { rotaryOrientation = value; }
int designobj::RotaryMode() { return rotaryMode; }
void designobj::SetRotaryMode(int value) { rotaryMode = value; }
int designobj::NumberofAxis() { return numberOfAxes; }
void designobj::SetNumberofAxis(int value) { numberOfAxes = value; }
bool designobj::isLogFileGenerated() { return logFileGenerated; }
void designobj::SetLogFileGenerated(bool value) { logFileGenerated = value; }

// The three counts go up together but can be set separately, so they may differ. The stop count
// and its reset flag are not consulted here: comparing and resetting are left to the caller.
void designobj::IncrementMarkCounters()
{
    ++currentMarkCount;
    ++totalMarkCount;
    ++countSinceReset;
}

void designobj::setBlocks(const QList<baseblockentity*>& list)
{
    blockList = list;
    // The loops in this class call methods on every entry without a null test, so nulls must not
    // get into the list.
    blockList.removeAll(nullptr);
    ResetSortIndexofBlocks();
}

// Appends without looking for duplicates and without emitting blockListChanged(), so a caller
// adding many blocks can announce them once at the end.
void designobj::AddBlocktoList(baseblockentity* block)
{
    if (!block)
        return;
    // The list is numbered already: only the new block needs its place, so
    // reading a design of n blocks stays linear.
    blockList.append(block);
    // Positions count from 0: the fourth block gets sort index 3.
    const int place = blockList.size() - 1;
    block->SetSortIndex(place);
    if (block->isGraphicItem() || block->isPoint()) {
        if (auto* item = qobject_cast<basegraphicentity*>(block))
            item->setZValue(place);
    }
}

void designobj::InsertBlockintoList(int pos, baseblockentity* block)
{
    // A position equal to the count is allowed and appends: with 3 blocks, 0 to 3 are valid.
    if (!block || pos < 0 || pos > blockList.size())
        return;
    blockList.insert(pos, block);
    // Every block behind the new one has moved up by one, so the whole list is renumbered. This
    // must come before the signal, or a directly connected view would read the old numbers.
    ResetSortIndexofBlocks();
    RepopulateList();
}

// Takes out the first entry equal to the block; a block not in the list changes nothing. The block
// is not deleted and keeps its last sort index and Z value, and no signal is emitted.
void designobj::RemoveBlockfromList(baseblockentity* block)
{
    blockList.removeOne(block);
    ResetSortIndexofBlocks();
}

void designobj::ReplaceBlockinList(int pos, baseblockentity* block)
{
    if (!block || !isValidIndex(pos, blockList.size()))
        return;
    // The block that stood here only leaves the list. Whoever called must still hold it, as
    // nothing here deletes it.
    blockList[pos] = block;
    ResetSortIndexofBlocks();
    RepopulateList();
}

void designobj::MoveBlockinsideList(int from, int to)
{
    const int count = blockList.size();
    if (!isValidIndex(from, count) || !isValidIndex(to, count))
        return;
    // The target is the position after the move: A B C D with 0 to 2 becomes B C A D.
    blockList.move(from, to);
    ResetSortIndexofBlocks();
    RepopulateList();
    // Sent after blockListChanged(), so that the rows are already refilled when the view picks the
    // moved one.
    emit blockMovedTo(to);
}

// Later blocks in the marking order are stacked above earlier ones.
void designobj::ResetSortIndexofBlocks()
{
    // Blocks that are not drawn take a number too, so Z values can have gaps: with an undrawn
    // block in the middle of three, the drawn ones get 0 and 2.
    for (int i = 0; i < blockList.size(); ++i) {
        baseblockentity* block = blockList.at(i);
        block->SetSortIndex(i);
        if (block->isGraphicItem() || block->isPoint()) {
            if (auto* item = qobject_cast<basegraphicentity*>(block))
                item->setZValue(i);
        }
    }
}

void designobj::RepopulateList() { emit blockListChanged(); }

QStringList designobj::ListLabels() const
{
    QStringList rows;
    rows.reserve(blockList.size());
    for (baseblockentity* block : blockList) {
        QString label;
        if (textpathitem* text = asText(block)) {
            label = text->MarkingString();
            // The label falls back to the command string; if that is empty too, the row ends at
            // the colon.
            if (label.isEmpty())
                label = text->CommandString();
        } else {
            label = block->NameinList();
        }
        // The number comes from the sort index, not from the loop, so rows are right only once the
        // list is renumbered. A third block reading ABC gives "3:ABC".
        rows << QString::number(block->SortIndex() + 1) + QLatin1Char(':') + label;
    }
    return rows;
}

// Sort indexes equal positions after every list operation, so the block at
// position n is the answer unless someone renumbered behind our back.
baseblockentity* designobj::GetBlockfromList(int n)
{
    if (isValidIndex(n, blockList.size()) && blockList.at(n)->SortIndex() == n)
        return blockList.at(n);
    // Slow path for a sort index that differs from the position. A number outside the list also
    // lands here and ends in null unless some block carries it.
    for (baseblockentity* block : qAsConst(blockList)) {
        if (block->SortIndex() == n)
            return block;
    }
    return nullptr;
}

// The result is true even for an empty list, so it tells the caller nothing about whether a block
// was changed.
bool designobj::RemoveALLFirstSelect()
{
    for (baseblockentity* block : qAsConst(blockList))
        block->SetFirstSelected(false);
    return true;
}

void designobj::ResetCounterBlocks()
{
    for (baseblockentity* block : qAsConst(blockList)) {
        textpathitem* text = asText(block);
        // The order of the tests matters: ResetCounter() runs only on text blocks that have a
        // counter. The signal can go out several times in one pass, and its slots must not change
        // the block list while this loop walks it.
        if (text && text->isCounterPresent() && text->ResetCounter() <= 0)
            emit refreshalltextblocks();
    }
}

// Unlike the reset above, this emits no refresh signal.
void designobj::IncrementCounterBlocks()
{
    for (baseblockentity* block : qAsConst(blockList)) {
        textpathitem* text = asText(block);
        if (text && text->isCounterPresent())
            text->IncrementCounter();
    }
}

// No quoting or escaping: every "," separates fields, and fields keep their
// blanks.
void designobj::AssignCSVValues(QString line)
{
    // Empty fields are kept so that later columns do not shift: in "A,,C" column 3 is still C. A
    // line ending left on the line would become part of the last field.
    const QStringList fields = line.split(QLatin1Char(','));
    for (baseblockentity* block : qAsConst(blockList)) {
        textpathitem* text = asText(block);
        if (!text)
            continue;
        // Columns count from 1, and 0 or less means the block takes nothing from the file. Several
        // blocks may name the same column and then receive the same field.
        const int column = text->CSVColumnNO();
        if (column < 1 || column > fields.size())
            continue;
        const QString& field = fields.at(column - 1);
        // Trimming is only for the test; the text set keeps its leading and trailing blanks.
        if (!field.trimmed().isEmpty())
            text->SetCommandString(field);
    }
    // Sent once after all blocks are filled, even when no field was used.
    emit refreshalltextblocks();
}

// False for an empty list. The test must agree with the lower column limit in AssignCSVValues().
bool designobj::IsCSVDefined()
{
    return std::any_of(blockList.cbegin(), blockList.cend(), [](baseblockentity* block) {
        textpathitem* text = asText(block);
        return text && text->CSVColumnNO() > 0;
    });
}

bool designobj::IsUserInputDefined()
{
    return std::any_of(blockList.cbegin(), blockList.cend(), [](baseblockentity* block) {
        textpathitem* text = asText(block);
        return text && text->isScannerCmdPresent();
    });
}

// Asks every block through the base class, not only text blocks as the two checks above do.
bool designobj::IsBarcodePrinterBlockDefined()
{
    return std::any_of(blockList.cbegin(), blockList.cend(),
                       [](baseblockentity* block) { return block->isBarPrinter(); });
}

// The block list, the list widget and the two-axis flag stay as they are.
void designobj::SetDesignDefaults()
{
    const standarddesign designFallback;
    const standardmach machineFallback;
    const standardblock blockFallback;
    const standarddesign& design = gDesignPref ? *gDesignPref : designFallback;
    const standardmach& machine = gMachPref ? *gMachPref : machineFallback;
    const standardblock& block = gBlockPref ? *gBlockPref : blockFallback;

    // Members are written directly and no signal is emitted, so a view showing these values has to
    // be refreshed by the caller.
    designLoaded = false;
    dotDistance = design.dotdistance;
    dotRepeat = design.dotrepeat;
    originX = design.originx;
    originY = design.originy;
    originZ = design.originz;
    originR = design.originr;
    jobDiameter = design.jobdiameter;

    designName = QStringLiteral("Untitled");
    machineName = machine.defaultmachine;
    csvMarking = false;
    csvFileName = QStringLiteral("NOFILE");

    markingRepeat = design.markrepeat;
    markingSpeed = design.markspeed;
    movingSpeed = design.movespeed;
    stylusType = design.stylustype;
    onDelay = design.ondelay;
    offDelay = design.offdelay;
    polygonSides = block.SidesofPolygon;

    // Password protection comes from the preferences too, so a new design may start out protected.
    openPasswordEnabled = design.opendesignprotect;
    openPassword = design.opendesignpassword;
    modifyPasswordEnabled = design.designprotect;
    modifyPassword = design.designpassword;

    stopMarkingCount = 0;
    totalMarkCount = 0;
    currentMarkCount = 0;
    countSinceReset = 0;
    resetAtStopCount = false;
    layoutComponent = 0;
    numberOfAxes = 2;
    rotaryMode = 0;
    rotaryOrientation = 1;
    rotaryType = 1;
    forceCode = block.EMForceCode;
    designLayout = false;

    startyear = block.startyear;
    // Each table keeps its fixed size however many codes the preferences hold; surplus source
    // entries are ignored.
    copyTable(monthcodes, block.monthcodes);
    copyTable(datecodes, block.datecodes);
    copyTable(daycodes, block.daycodes);
    copyTable(weekcodes, block.weekcodes);
    copyTable(yearcodes, block.yearcodes);
    shift1code = block.shift1code;
    shift1time = block.shift1time;
    shift1hour = block.shift1hour;
    shift2code = block.shift2code;
    shift2hour = block.shift2hour;
    shift3code = block.shift3code;
    shift3hour = block.shift3hour;
    // Midnight as a valid time; a default-constructed QTime would be null instead.
    startdaytime = QTime(0, 0, 0, 0);

    logFileGenerated = false;
}
