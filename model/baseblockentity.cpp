/*
 * Keeps the attributes of a block and hands them back unchanged, apart from the type, which also
 * drives the list name. The type is the value the others hang on: the long row of type tests
 * compares the stored field with one enumerator each, and the graphic test asks CommonFunctions
 * about it. No setter here emits a signal or redraws anything, so code that changes a value must
 * tell its own listeners. Set the type before a custom list name, since a later type change can
 * replace that name.
 */
#include "baseblockentity.h"

baseblockentity::baseblockentity(QObject* parent)
    : QObject(parent)
{
}

baseblockentity::~baseblockentity() = default;

void baseblockentity::SetEnableMark(bool value) { markEnabled = value; }
bool baseblockentity::isMarkEnabled() { return markEnabled; }
// Reading the flag does not clear it, so whoever acts on it must set it back to false.
void baseblockentity::SetSkipOnce(bool value) { skipOnce = value; }
bool baseblockentity::isSkipOnce() { return skipOnce; }
CommonFunctions::entities baseblockentity::TypeofBlock() { return blockType; }

void baseblockentity::SetTypeofBlock(CommonFunctions::entities itementity)
{
    // Stored before the name lookup and without comparing it to the old type, so setting the same
    // type again also puts the default name back over a custom one.
    blockType = itementity;
    // Setting the type resets the list name to the type's default; types
    // without a default keep the name they had.
    const QString defaultName = CommonFunctions::defaultListName(itementity);
    if (!defaultName.isEmpty())
        nameInList = defaultName;
}

QString baseblockentity::NameinList() { return nameInList; }
void baseblockentity::SetNameinList(QString value) { nameInList = value; }
// A stored number and nothing more: no list is sorted again here.
void baseblockentity::SetSortIndex(int value) { sortIndex = value; }
int baseblockentity::SortIndex() { return sortIndex; }
bool baseblockentity::isFirstSelected() { return firstSelected; }
void baseblockentity::SetFirstSelected(bool value) { firstSelected = value; }
int baseblockentity::GroupRefNo() { return groupRefNo; }
void baseblockentity::SetGroupRefNo(int value) { groupRefNo = value; }
int baseblockentity::GroupIndex() { return groupIndex; }
void baseblockentity::SetGroupIndex(int value) { groupIndex = value; }
double baseblockentity::ZCoordinate() { return zCoordinate; }
// Changes no stacking by itself, as this class is not a graphics item.
void baseblockentity::SetZCoordinate(double value) { zCoordinate = value; }
bool baseblockentity::isLocked() { return locked; }
// Nothing in this class refuses a change to a locked block; basegraphicentity::blockDragStep reads
// the flag to refuse a drag.
void baseblockentity::SetLocked(bool value) { locked = value; }
// Returned by value, so changing the result leaves the block as it was until SetBlockPropBytes is
// called.
QByteArray baseblockentity::BlockPropBytes() { return blockPropBytes; }
void baseblockentity::SetBlockPropBytes(QByteArray value) { blockPropBytes = value; }
QByteArray baseblockentity::CurveMarkBytes() { return curveMarkBytes; }
void baseblockentity::SetCurveMarkBytes(QByteArray value) { curveMarkBytes = value; }

// These tests read the field itself and not TypeofBlock(), so a derived class that overrides
// TypeofBlock() does not change their answers.
bool baseblockentity::isCircle() { return blockType == CommonFunctions::Circle; }
bool baseblockentity::isArc() { return blockType == CommonFunctions::Arc; }
bool baseblockentity::isRectangle() { return blockType == CommonFunctions::Rectangle; }
bool baseblockentity::isLine() { return blockType == CommonFunctions::Line; }
bool baseblockentity::isPolyLine() { return blockType == CommonFunctions::PolyLine; }
bool baseblockentity::isCurve() { return blockType == CommonFunctions::Curve; }
bool baseblockentity::isEllipse() { return blockType == CommonFunctions::Ellipse; }
bool baseblockentity::isPolygon() { return blockType == CommonFunctions::Polygon; }
bool baseblockentity::isHatch() { return blockType == CommonFunctions::Hatch; }
bool baseblockentity::isVector() { return blockType == CommonFunctions::Vector; }
bool baseblockentity::isText() { return blockType == CommonFunctions::Text; }
// Covers a set of types chosen by CommonFunctions; a new drawable type has to be known there too.
bool baseblockentity::isGraphicItem() { return CommonFunctions::isGraphicType(blockType); }
bool baseblockentity::isTimer() { return blockType == CommonFunctions::Timer; }
bool baseblockentity::isPoint() { return blockType == CommonFunctions::Point; }
bool baseblockentity::isStartSwitch() { return blockType == CommonFunctions::StartSwitch; }
bool baseblockentity::isBitmap() { return blockType == CommonFunctions::Bitmap; }
bool baseblockentity::isBarPrinter() { return blockType == CommonFunctions::BarPrinter; }
bool baseblockentity::isGroup() { return blockType == CommonFunctions::Group; }
bool baseblockentity::isScale() { return blockType == CommonFunctions::Scale; }
bool baseblockentity::isTable() { return blockType == CommonFunctions::Table; }
bool baseblockentity::isSerialOutput() { return blockType == CommonFunctions::SerialOutput; }
