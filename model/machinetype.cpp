/*
 * Keeps the settings of the marking machine in memory together with the list of axes it owns. The
 * constructor builds an X and a Y axis, and ReplaceAxes can later exchange the whole list. The
 * per-axis slots hold no values of their own: they search the list by role at each call, the
 * getters reading the first match and the setters writing to every match. Two axes of role 1 are
 * therefore set together, while a read reports the one that comes first. The remaining slots
 * mostly store and return a value as it was given.
 */
#include "machinetype.h"

#include <cmath>

namespace {
constexpr double Pi = 3.141592653589793;
}

machinetype::machinetype(QObject* parent)
    : QObject(parent)
{
    // The list is still empty here, so this call creates the two axes; on a filled list it would
    // only store the number.
    SetNumberofAxis(2);
}

// The axes are also QObject children of this machine. Deleting them here is no double delete,
// because a dying child removes itself from its parent before the QObject base destructor clears
// the remaining children.
machinetype::~machinetype() { qDeleteAll(axes); }

// The caller gets its own list but the same axis objects: appending to the copy leaves the machine
// alone, while a setter called on an axis in it changes the machine.
QList<machineaxis*> machinetype::Axes() const { return axes; }

void machinetype::ReplaceAxes(const QList<machineaxis*>& newAxes)
{
    if (newAxes.isEmpty())
        return;
    // Keeps the former pointers, since the next line overwrites the member and they are still
    // needed for the clean-up.
    const QList<machineaxis*> old = axes;
    axes = newAxes;
    // Adoption takes each axis away from any former parent, so that parent no longer deletes it.
    for (machineaxis* axis : axes)
        axis->setParent(this);
    // An axis present in both lists survives: with A, B before and B, C after, only A is deleted.
    // Pointers to a dropped axis taken earlier from Axes() must not be used after this loop.
    for (machineaxis* axis : old) {
        if (!axes.contains(axis))
            delete axis;
    }
    numberOfAxes = axes.size();
}

// List order decides when several axes share a role. The result is null if no axis has it, which
// can happen after ReplaceAxes, so callers test the pointer before using it.
machineaxis* machinetype::firstAxisOfRole(int role) const
{
    for (machineaxis* axis : axes) {
        if (axis->RoleofAxis() == role)
            return axis;
    }
    return nullptr;
}

// Collects matches in list order. With roles 1, 2, 1 in the list, XOrientation gives the first and
// the third axis. An axis whose role lies outside 1-5 matches nothing, and an unknown orientation
// gives an empty list, which turns the setters that loop over it into no-ops.
QList<machineaxis*> machinetype::axesOfOrientation(int orient) const
{
    QList<machineaxis*> found;
    for (machineaxis* axis : axes) {
        const int role = axis->RoleofAxis();
        if ((orient == XOrientation && role == machineaxis::XAxis)
            || (orient == YOrientation && role == machineaxis::YAxis)
            || (orient == FurtherOrientation && role >= machineaxis::ThirdAxis && role <= machineaxis::FifthAxis))
            found << axis;
    }
    return found;
}

// Works from the pulley diameter and not from the stored distance per revolution, so SetDistRev
// alone does not change the result. With 200 steps, a ratio of 2 and a diameter of 10, travel is
// about 31.416 and the count about 12.73.
double machinetype::leastCount(int role) const
{
    machineaxis* axis = firstAxisOfRole(role);
    if (!axis)
        return 0.0;
    // Motor steps per unit of travel; a pulley of no size has no answer.
    const double travelPerRevolution = Pi * axis->PulleyDia();
    // The negated comparison also catches NaN, which a plain test for less than or equal to zero
    // would let through to the division.
    if (!(travelPerRevolution > 0.0))
        return 0.0;
    const double count = axis->StepsperRevolution() * axis->ReductionRatio() / travelPerRevolution;
    // An overflow, or an infinite or NaN step count or ratio, ends up as 0 like the other cases
    // without an answer.
    return std::isfinite(count) ? count : 0.0;
}

QString machinetype::MachineName() { return machineName; }
void machinetype::SetMachineName(QString value) { machineName = value; }
int machinetype::NumberofAxis() { return numberOfAxes; }

// Creates axes only while the list is empty. Once axes exist, a call changes the stored number and
// neither adds nor deletes an axis; the list itself is exchanged through ReplaceAxes. A value of
// zero or less creates nothing, so a later call can still fill the list.
void machinetype::SetNumberofAxis(int value)
{
    if (axes.isEmpty()) {
        for (int i = 0; i < value; ++i)
            axes << new machineaxis(this);
        // The two size checks cover small values: 1 creates just the X axis, and indexing the
        // second entry would then run past the end. Axes after the second keep the role and size a
        // new axis starts with.
        if (axes.size() > 0) {
            axes[0]->SetRoleofAxis(machineaxis::XAxis);
            // Replaces the size that the new axis took from the preferences; its other mechanical
            // figures stay as the preferences gave them.
            axes[0]->SetMaxSize(100.0);
        }
        if (axes.size() > 1) {
            axes[1]->SetRoleofAxis(machineaxis::YAxis);
            axes[1]->SetMaxSize(70.0);
        }
    }
    numberOfAxes = value;
}

machinetype::typeofmach machinetype::MachineType() { return machineType; }
void machinetype::SetMachineType(machinetype::typeofmach value) { machineType = value; }
int machinetype::HomeAlongAxis() { return homeAlongAxis; }
void machinetype::SetHomeAlongAxis(int value) { homeAlongAxis = value; }
bool machinetype::HomeAfterOperation() { return homeAfterOperation; }
void machinetype::SetHomeAfterOperation(bool value) { homeAfterOperation = value; }
bool machinetype::IsSystemLanguage() { return systemLanguage; }
void machinetype::SetSystemLanguage(bool value) { systemLanguage = value; }
bool machinetype::HometoSensors() { return homeToSensors; }
void machinetype::SetHometoSensors(bool value) { homeToSensors = value; }
bool machinetype::EnableHaltFirstPoint() { return haltAtFirstPoint; }
void machinetype::SetEnableHaltFirstPoint(bool value) { haltAtFirstPoint = value; }
bool machinetype::HomeBeforeOperation() { return homeBeforeOperation; }
void machinetype::SetHomeBeforeOperation(bool value) { homeBeforeOperation = value; }
bool machinetype::HomeAfterJogging() { return homeAfterJogging; }
void machinetype::SetHomeAfterJogging(bool value) { homeAfterJogging = value; }
bool machinetype::HomeAtMachineStartup() { return homeAtMachineStartup; }
void machinetype::SetHomeAtMachineStartup(bool value) { homeAtMachineStartup = value; }
bool machinetype::MotorPower() { return motorPower; }
void machinetype::SetMotorPower(bool value) { motorPower = value; }
bool machinetype::IsSimulation() { return simulation; }
void machinetype::SetSimulation(bool value) { simulation = value; }
bool machinetype::OutofLimit() { return outOfLimit; }
void machinetype::SetOutofLimit(bool value) { outOfLimit = value; }
bool machinetype::IsInputRecieveMode() { return inputReceiveMode; }
void machinetype::SetInputRecieveMode(bool value) { inputReceiveMode = value; }
LinkType machinetype::TypeofComnPort() { return linkType; }
// True matches the stored number 1 (serial) and false 0 (TCP). LinkType::None cannot be chosen
// through this slot.
void machinetype::SetTypeofComnPort(bool value) { linkType = value ? LinkType::Serial : LinkType::Tcp; }
bool machinetype::IsDesignForceCode() { return designForceCode; }
void machinetype::SetDesignForceCode(bool value) { designForceCode = value; }
bool machinetype::IsCSVMarkingMode() { return csvMarkingMode; }
void machinetype::SetCSVMarkingMode(bool value) { csvMarkingMode = value; }
bool machinetype::IsMachineDeviceLocked() { return deviceLocked; }
void machinetype::SetMachineDeviceLocked(bool value) { deviceLocked = value; }
QString machinetype::MarkingHeadName() { return markingHeadName; }
void machinetype::SetMarkingHeadName(QString value) { markingHeadName = value; }
QString machinetype::ControllerName() { return controllerName; }
void machinetype::SetControllerName(QString value) { controllerName = value; }
QString machinetype::DeviceName() { return deviceName; }
void machinetype::SetDeviceName(QString value) { deviceName = value; }
int machinetype::MarkingHeadType() { return markingHeadType; }
void machinetype::SetMarkingHeadType(int value) { markingHeadType = value; }
int machinetype::ControllerType() { return controllerType; }
void machinetype::SetControllerType(int value) { controllerType = value; }
int machinetype::DeviceType() { return deviceType; }
void machinetype::SEtDeviceType(int value) { deviceType = value; }
bool machinetype::IsOnlyOneMarking() { return onlyOneMarking; }
void machinetype::SetOnlyOneMarking(bool value) { onlyOneMarking = value; }
void machinetype::SetConnectatStart(bool value) { connectAtStart = value; }
bool machinetype::IsConnectatStart() { return connectAtStart; }
void machinetype::SetShowMacTime(bool value) { showMachineTime = value; }
bool machinetype::IsShowMacTime() { return showMachineTime; }
void machinetype::SetSaveAtSending(bool value) { saveAtSending = value; }
bool machinetype::IsSaveAtSending() { return saveAtSending; }
void machinetype::SetDeviceSSID(QString value) { deviceSSID = value; }
QString machinetype::DeviceSSID() { return deviceSSID; }
void machinetype::SetDevicePassword(QString value) { devicePassword = value; }
QString machinetype::DevicePassword() { return devicePassword; }
void machinetype::SetDeviceIPAddress(QString value) { deviceIPAddress = value; }
QString machinetype::DeviceIPAddress() { return deviceIPAddress; }
void machinetype::SetDeviceUUID(QString value) { deviceUUID = value; }
QString machinetype::DeviceUUID() { return deviceUUID; }
void machinetype::SetDeviceChannel(int value) { deviceChannel = value; }
int machinetype::DeviceChannel() { return deviceChannel; }
void machinetype::SetUUIDResetPassword(QString value) { uuidResetPassword = value; }
QString machinetype::UUIDResetPassword() { return uuidResetPassword; }
QString machinetype::LastDesignName() { return lastDesignName; }
void machinetype::setLastDesignName(QString value) { lastDesignName = value; }
QString machinetype::SerialPort() { return serialPort; }
void machinetype::SetSerialport(QString value) { serialPort = value; }

// Reads 0 when no axis has the X role, which a caller cannot tell from an X axis whose size is 0.
double machinetype::XMax()
{
    machineaxis* axis = firstAxisOfRole(machineaxis::XAxis);
    return axis ? axis->MaxSize() : 0.0;
}

double machinetype::YMax()
{
    machineaxis* axis = firstAxisOfRole(machineaxis::YAxis);
    return axis ? axis->MaxSize() : 0.0;
}

// Resizes every X axis, so axes that share the role stay equal. The loop keeps the returned
// temporary list alive until it ends.
void machinetype::SetXMax(double value)
{
    for (machineaxis* axis : axesOfOrientation(XOrientation))
        axis->SetMaxSize(value);
}

void machinetype::SetYMax(double value)
{
    for (machineaxis* axis : axesOfOrientation(YOrientation))
        axis->SetMaxSize(value);
}

// A missing X axis reads as not reversed; the null test comes first so that the pointer is not
// followed.
bool machinetype::IsXDirReverse()
{
    machineaxis* axis = firstAxisOfRole(machineaxis::XAxis);
    return axis && axis->ReverseDirection();
}

bool machinetype::IsYDirReverse()
{
    machineaxis* axis = firstAxisOfRole(machineaxis::YAxis);
    return axis && axis->ReverseDirection();
}

// The per-axis getters read the first axis of role 1 or 2; any other
// orientation has no axis and reads 0.
double machinetype::StepsPerRev(machinetype::orientation myorient)
{
    // Orientations 1 and 2 have the same numbers as the roles X and Y, so the value can be passed
    // on as a role. Without this check, 3 would match ThirdAxis and return the steps of that axis.
    if (myorient != XOrientation && myorient != YOrientation)
        return 0.0;
    machineaxis* axis = firstAxisOfRole(myorient);
    return axis ? axis->StepsperRevolution() : 0.0;
}

double machinetype::RedRatio(machinetype::orientation myorient)
{
    if (myorient != XOrientation && myorient != YOrientation)
        return 0.0;
    machineaxis* axis = firstAxisOfRole(myorient);
    return axis ? axis->ReductionRatio() : 0.0;
}

// Returns the stored diameter, which does not follow a change made through SetDistRev.
double machinetype::PulleyDia(machinetype::orientation myorient)
{
    if (myorient != XOrientation && myorient != YOrientation)
        return 0.0;
    machineaxis* axis = firstAxisOfRole(myorient);
    return axis ? axis->PulleyDia() : 0.0;
}

void machinetype::SetStepsPerRev(machinetype::orientation myorient, int value)
{
    // Without this check FurtherOrientation would go on to the loop and change the axes of roles
    // 3-5.
    if (myorient != XOrientation && myorient != YOrientation)
        return;
    for (machineaxis* axis : axesOfOrientation(myorient))
        axis->SetSteps(value);
}

void machinetype::SetRedRatio(machinetype::orientation myorient, double value)
{
    if (myorient != XOrientation && myorient != YOrientation)
        return;
    for (machineaxis* axis : axesOfOrientation(myorient))
        axis->SetReductionRatio(value);
}

// Has no orientation check, so 3 reaches the axes of roles 3-5. Only the distance is written;
// pulley diameter and least count stay as they were.
void machinetype::SetDistRev(machinetype::orientation myorient, double value)
{
    for (machineaxis* axis : axesOfOrientation(myorient))
        axis->SetDistPerRev(value);
}

// Searches by orientation because 3 spans three roles, which a search for a single role could not
// cover. With roles 2, 5, 3 in the list, orientation 3 reads the axis of role 5, as list order
// counts and not the role number.
double machinetype::DistRev(machinetype::orientation myorient)
{
    const QList<machineaxis*> found = axesOfOrientation(myorient);
    return found.isEmpty() ? 0.0 : found.first()->DistPerRev();
}

// Calculated anew at each call, so a change to steps, ratio or diameter shows at the next read.
double machinetype::XLeastCount() { return leastCount(machineaxis::XAxis); }
double machinetype::YLeastCount() { return leastCount(machineaxis::YAxis); }
double machinetype::DotDistance() { return dotDistance; }
double machinetype::BlockSpacing() { return blockSpacing; }
int machinetype::DotRepeat() { return dotRepeat; }
int machinetype::Repeat() { return markingRepeat; }
int machinetype::MarkSpeed() { return markingSpeed; }
int machinetype::MoveSpeed() { return movingSpeed; }
int machinetype::ONDelay() { return stylusOnDelay; }
int machinetype::OFFDelay() { return stylusOffDelay; }
int machinetype::StylusType() { return stylusType; }
int machinetype::Hour() { return hour; }
int machinetype::Minute() { return minute; }
int machinetype::Seconds() { return seconds; }
int machinetype::Day() { return day; }
int machinetype::Month() { return month; }
int machinetype::Year() { return year; }
int machinetype::TimeoutDelay() { return timeoutDelay; }
// The marking parameters are stored without a range check, so zero and negative values are kept as
// well.
void machinetype::SetDotDistance(double value) { dotDistance = value; }
void machinetype::SetBlockSpacing(double value) { blockSpacing = value; }
void machinetype::SetDotRepeat(int value) { dotRepeat = value; }
void machinetype::SetMarkingRepeat(int value) { markingRepeat = value; }
void machinetype::SetMarkingSpeed(int value) { markingSpeed = value; }
void machinetype::SetMovingSpeed(int value) { movingSpeed = value; }
void machinetype::SetOndelayStylus(int value) { stylusOnDelay = value; }
void machinetype::SetOffdelayStylus(int value) { stylusOffDelay = value; }
void machinetype::SetStylusType(int value) { stylusType = value; }
// The clock parts are stored one by one, unchecked and not combined; a reader that comes between
// two of these calls sees a mix of old and new time.
void machinetype::SetHour(int value) { hour = value; }
void machinetype::SetMinutes(int value) { minute = value; }
void machinetype::SetSeconds(int value) { seconds = value; }
void machinetype::Setday(int value) { day = value; }
void machinetype::SetMonth(int value) { month = value; }
void machinetype::SetYear(int value) { year = value; }
void machinetype::SetTimeoutDelay(int value) { timeoutDelay = value; }
