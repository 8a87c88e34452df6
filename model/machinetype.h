/*
 * Declares the object that holds the state of one marking machine; it stores and derives values
 * but does no input or output itself. The accessors are public slots, so Qt can also call them by
 * name through the meta-object system. Initialisers at the members give the starting state, then
 * the constructor adds the first axes. There are no signals, so code that displays a value has to
 * read it again after a change.
 */
#ifndef MACHINETYPE_H
#define MACHINETYPE_H

#include <QList>
#include <QObject>
#include <QString>

#include "linktype.h"

#include "machineaxis.h"

// The marking machine the program works with: its axes, homing and start-up
// switches, names of head, controller and device, the Wi-Fi network, the
// device lock, the serial port, marking parameters and its last read clock.
class machinetype : public QObject
{
    Q_OBJECT
public:
    // Selects the axes of the per-axis slots: 1 X (role 1), 2 Y (role 2),
    // 3 the further axes (roles 3-5; only DistRev and SetDistRev take it).
    enum orientation { XOrientation = 1, YOrientation = 2, FurtherOrientation = 3 };
    // Registers the enum with the meta-object system, so that QMetaEnum can convert between names
    // and numbers.
    Q_ENUM(orientation)
    // Fixed underlying type: a machine file may carry any number here.
    enum typeofmach : int { StandardMachine = 0, DotDisplayMachine = 1 };
    Q_ENUM(typeofmach)

    explicit machinetype(QObject* parent = nullptr);
    ~machinetype() override;

    // The axes in list order; the machine owns them.
    QList<machineaxis*> Axes() const;
    // Replaces every axis at once (a machine file read back brings its own
    // list): the old axes are deleted, the new ones adopted, and the number
    // of axes follows the list. An empty list keeps the current axes.
    void ReplaceAxes(const QList<machineaxis*>& axes);

public slots:
    QString MachineName();
    void SetMachineName(QString value);
    // Returns the stored number, which can differ from the length of Axes() after SetNumberofAxis.
    int NumberofAxis();
    void SetNumberofAxis(int value);
    // The enum is written with its class name because moc records slot signatures as text, and an
    // unqualified name may fail to match when types are compared.
    machinetype::typeofmach MachineType();
    void SetMachineType(machinetype::typeofmach value);
    int HomeAlongAxis();
    void SetHomeAlongAxis(int value);
    bool HomeAfterOperation();
    void SetHomeAfterOperation(bool value);
    bool IsSystemLanguage();
    void SetSystemLanguage(bool value);
    bool HometoSensors();
    void SetHometoSensors(bool value);
    bool EnableHaltFirstPoint();
    void SetEnableHaltFirstPoint(bool value);
    bool HomeBeforeOperation();
    void SetHomeBeforeOperation(bool value);
    bool HomeAfterJogging();
    void SetHomeAfterJogging(bool value);
    bool HomeAtMachineStartup();
    void SetHomeAtMachineStartup(bool value);
    bool MotorPower();
    void SetMotorPower(bool value);
    bool IsSimulation();
    void SetSimulation(bool value);
    bool OutofLimit();
    void SetOutofLimit(bool value);
    bool IsInputRecieveMode();
    void SetInputRecieveMode(bool value);
    LinkType TypeofComnPort();
    // Takes a bool although the getter returns a LinkType: true selects the serial port, false
    // TCP.
    void SetTypeofComnPort(bool value);
    bool IsDesignForceCode();
    void SetDesignForceCode(bool value);
    bool IsCSVMarkingMode();
    void SetCSVMarkingMode(bool value);
    bool IsMachineDeviceLocked();
    void SetMachineDeviceLocked(bool value);
    QString MarkingHeadName();
    void SetMarkingHeadName(QString value);
    QString ControllerName();
    void SetControllerName(QString value);
    QString DeviceName();
    void SetDeviceName(QString value);
    int MarkingHeadType();
    void SetMarkingHeadType(int value);
    int ControllerType();
    void SetControllerType(int value);
    int DeviceType();
    void SEtDeviceType(int value);
    bool IsOnlyOneMarking();
    void SetOnlyOneMarking(bool value);
    void SetConnectatStart(bool value);
    bool IsConnectatStart();
    void SetShowMacTime(bool value);
    bool IsShowMacTime();
    void SetSaveAtSending(bool value);
    bool IsSaveAtSending();
    void SetDeviceSSID(QString value);
    QString DeviceSSID();
    void SetDevicePassword(QString value);
    QString DevicePassword();
    void SetDeviceIPAddress(QString value);
    QString DeviceIPAddress();
    void SetDeviceUUID(QString value);
    QString DeviceUUID();
    void SetDeviceChannel(int value);
    int DeviceChannel();
    void SetUUIDResetPassword(QString value);
    QString UUIDResetPassword();
    QString LastDesignName();
    void setLastDesignName(QString value);
    QString SerialPort();
    void SetSerialport(QString value);
    double XMax();
    double YMax();
    void SetXMax(double value);
    void SetYMax(double value);
    bool IsXDirReverse();
    bool IsYDirReverse();
    double StepsPerRev(machinetype::orientation myorient);
    double RedRatio(machinetype::orientation myorient);
    double PulleyDia(machinetype::orientation myorient);
    // The value is an int while the axis stores a double, so a fraction is lost at the call: 200.5
    // arrives as 200.
    void SetStepsPerRev(machinetype::orientation myorient, int value);
    void SetRedRatio(machinetype::orientation myorient, double value);
    void SetDistRev(machinetype::orientation myorient, double value);
    double DistRev(machinetype::orientation myorient);
    // Motor steps per unit of travel. A result of 0 means there is no answer, for example no X
    // axis or a pulley without size, so test it before dividing by it.
    double XLeastCount();
    double YLeastCount();
    double DotDistance();
    double BlockSpacing();
    int DotRepeat();
    int Repeat();
    int MarkSpeed();
    int MoveSpeed();
    int ONDelay();
    int OFFDelay();
    int StylusType();
    int Hour();
    int Minute();
    int Seconds();
    int Day();
    int Month();
    int Year();
    int TimeoutDelay();
    void SetDotDistance(double value);
    void SetBlockSpacing(double value);
    void SetDotRepeat(int value);
    void SetMarkingRepeat(int value);
    void SetMarkingSpeed(int value);
    void SetMovingSpeed(int value);
    void SetOndelayStylus(int value);
    void SetOffdelayStylus(int value);
    void SetStylusType(int value);
    void SetHour(int value);
    void SetMinutes(int value);
    void SetSeconds(int value);
    void Setday(int value);
    void SetMonth(int value);
    void SetYear(int value);
    void SetTimeoutDelay(int value);

private:
    // The returned pointer is borrowed: the machine still owns the axis, and ReplaceAxes may
    // delete it.
    machineaxis* firstAxisOfRole(int role) const;
    QList<machineaxis*> axesOfOrientation(int orientation) const;
    double leastCount(int role) const;

    // Each axis here is also a QObject child of this machine, and the destructor deletes through
    // this list. An axis deleted elsewhere would leave a dangling pointer behind, so axes are to
    // be removed through ReplaceAxes.
    QList<machineaxis*> axes;
    QString machineName;
    // Zero only until the constructor body runs. It is not tied to the list: after ReplaceAxes
    // with three axes it is 3, and SetNumberofAxis(1) then makes it 1 while three axes remain.
    int numberOfAxes = 0;
    // May hold a number that is neither enumerator, so a switch over it needs a default branch.
    typeofmach machineType = StandardMachine;
    int homeAlongAxis = 2;
    // The homing switches are only stored; changing one starts no movement from this class.
    bool homeAfterOperation = false;
    bool systemLanguage = true;
    bool homeToSensors = true;
    bool motorPower = false;
    bool homeBeforeOperation = false;
    bool homeAfterJogging = true;
    bool homeAtMachineStartup = true;
    bool simulation = false;
    bool outOfLimit = false;
    bool inputReceiveMode = false;
    double blockSpacing = 1.0;
    // Starts as TCP, and the setter can move it only between TCP and serial.
    LinkType linkType = LinkType::Tcp;
    bool designForceCode = false;
    bool csvMarkingMode = false;
    bool deviceLocked = false;
    QString controllerName = QStringLiteral("7R-TQ52");
    QString markingHeadName = QStringLiteral("KPX4407");
    QString deviceName = QStringLiteral("RVX07");
    // Kept apart from the names above: setting a name leaves the matching type number unchanged,
    // and the other way round, so a caller that changes one has to set the other too.
    int controllerType = 0;
    int markingHeadType = 0;
    int deviceType = 0;
    bool connectAtStart = false;
    bool showMachineTime = false;
    bool saveAtSending = true;
    // Starting values for the network, in use until the setters replace them. The setters store
    // text without checking its form, and they neither open nor close a connection.
    QString deviceSSID = QStringLiteral("CQWYPNENCJL2.7");
    QString devicePassword = QStringLiteral("5082719364");
    QString deviceIPAddress = QStringLiteral("192.168.202.60");
    QString deviceUUID;
    QString uuidResetPassword;
    QString lastDesignName;
    int deviceChannel = 0;
    QString serialPort;
    double dotDistance = 0.5;
    int dotRepeat = 1;
    int markingRepeat = 1;
    int markingSpeed = 80;
    int movingSpeed = 80;
    int stylusOnDelay = 6;
    int stylusOffDelay = 6;
    int stylusType = 1;
    // Day and month start at 0, which no calendar date has, so a QDate built from these fields is
    // invalid until the setters have supplied a real date.
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int seconds = 0;
    int timeoutDelay = 4;
    bool haltAtFirstPoint = false;
    bool onlyOneMarking = false;
};

#endif
