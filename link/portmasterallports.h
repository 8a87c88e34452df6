#ifndef PORTMASTERALLPORTS_H
#define PORTMASTERALLPORTS_H

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTime>

#include <functional>

#include "designtransfer.h"
#include "linktimings.h"
#include "machinelink.h"
#include "wifimodulechannel.h"

class SerialPacer;
class QTcpSocket;
class MarkingWatch;
class QTimer;
class machinetype;

// The program's port to the marking machine: what the machine reported
// (the flags and values below), the commands it is sent and what each of
// its replies does. The bytes themselves go through a MachineLink (the
// connection, the one writer, the reply waits and the pauses the machine
// needs); a design going to or coming from the machine is a DesignTransfer,
// and the machine's Wi-Fi module is a WifiModuleChannel of its own.
//
// Nothing here waits in place. A call that starts an exchange returns
// whether it was started; its results come as signals.
class PortMasterAllPorts : public QObject
{
    Q_OBJECT
public:
    PortMasterAllPorts(machinetype* machine, QObject* parent = nullptr);

    // What the machine reported and what the link is doing. Only the port
    // changes these, each through the event that changes it; the window
    // reads them and tells the port the few things only it knows (below).
    bool initialised() const { return state.initialised; }
    bool lockedtoother() const { return state.lockedtoother; }
    bool markinginprogress() const { return state.markinginprogress; }
    bool commandpending() const { return state.commandpending; }
    bool emergencystopped() const { return state.emergencystopped; }
    bool simulation() const { return state.simulation; }
    double batteryvalue() const { return state.batteryvalue; }
    bool firstuse() const { return state.firstuse; }
    QString firmwareversion() const { return state.firmwareversion; }
    QString wifichannel() const { return state.wifichannel; }
    QString wifissid() const { return state.wifissid; }
    QString wifipassword() const { return state.wifipassword; }
    QTime machineclock() const { return state.machineclock; }
    int markingcount() const { return state.markingcount; }
    bool portschanged() const { return state.portschanged; }

    // The window handled the reply its command waited for (the design, its
    // name, the counters, the end of a run): the writer takes commands again.
    void commandAnswered();
    // The software preferences holding the fallback ports were written.
    void changedPortsSaved();
    // The user removed the device lock here: the machine is no longer known
    // to be locked to another computer.
    void deviceLockRemoved();

    static QByteArray make_point(int value);

    // For tests: shorter timers and waits, a fixed clock for the setup record.
    void setTimings(const LinkTimings& timings);
    const LinkTimings& timings() const { return linkTimings; }
    // The shortest quiet time the serial sender left between two bytes, and
    // the shortest time from one byte's write to the next one's, since the
    // last reset, in nanoseconds (-1: none measured).
    qint64 shortestSerialGapNs() const { return link->shortestSerialGapNs(); }
    qint64 shortestSerialSpacingNs() const { return link->shortestSerialSpacingNs(); }
    void resetSerialGaps() { link->resetSerialGaps(); }
    SerialPacer* serialSender() const { return link->serialSender(); }
    // True while a pause the machine needs keeps the writer to itself.
    bool isPaused() const { return link->isPaused(); }
    void setClock(std::function<QDateTime()> clock);
    LinkType linkType() const { return link->type(); }
    QTcpSocket* commandSocket() const { return link->tcpSocket(); }
    QSerialPort* commandSerialPort() const { return link->serialPort(); }
    // True from the first design piece until the machine confirms the
    // design or the transfer fails.
    bool isSendingDesign() const { return transfer->isSending(); }
    bool isReceivingDesign() const { return link->isReceivingDesign(); }
    // What the machine holds: the design stream it last confirmed on this
    // link. A new link and every transfer begun make it unknown.
    bool knowsMachineDesign() const { return transfer->machineDesign().knowsMachineDesign(); }
    // True when the machine holds exactly this design stream.
    bool machineHolds(const QByteArray& stream) const { return transfer->machineDesign().holdsBytes(stream); }
    // The stream the machine holds; empty when it is not known.
    QByteArray machineDesignStream() const { return transfer->machineDesign().machineBytes(); }
    // Another design goes to the machine next: what it holds stops counting.
    void forgetMachineDesign() { transfer->forgetMachineDesign(); }
    // The design read back from the machine: the machine holds its stream.
    void takeMachineDesign(const QByteArray& stream) { transfer->takeMachineDesign(stream); }
    // The machine reported the counters of the design it holds (4 bytes a
    // record): it holds its confirmed stream with those values now. False
    // when what it holds became unknown.
    bool machineCountersStepped(const QByteArray& counterBytes)
    {
        return transfer->machineCountersStepped(counterBytes);
    }

signals:
    void MachineStatusChanged();
    void DesignBytesRecieved(QByteArray recdbytes);
    void DesignNameReceived(QByteArray recdbytes);
    void DesignSentSuccessful();
    // The machine confirmed a design sent (the first-use design too): what
    // it holds is known again. Comes before DesignSentSuccessful().
    void MachineDesignConfirmed();
    void MachineSettingsRead();
    void SendBatreading(QString readis, QString macti);
    void LogBytesRecieved(QByteArray recdbytes);
    void MachineSetupSentCompleted();
    void DisplayProgress(int value, bool istotal, QString myheading);
    void MarkingStatus(bool value);
    void FaultDetected(bool isyaxis);
    void ConnectionAttemptFail();
    void CounterBytesReceived(QByteArray recdbytes);
    void SSIDPassReturned();
    // A transfer or the link failed in a way none of the signals above
    // reports: a design upload or download that stalled or broke off, a
    // setup record that could not be applied, a serial port that was lost.
    void LinkFailure(QString reason);
    // The machine reported its emergency stop (the flag above is set first).
    void EmergencyStopped();
    // A marking run got no word from the machine within the bound: the
    // marking flag is cleared and the status poll resumes. The argument is
    // the bound in milliseconds.
    void MarkingUnanswered(int silenceMs);
    // A marking run got no word from the machine for the short quiet time
    // (the argument, in milliseconds): the user may stop waiting for it.
    void MarkingQuiet(int quietMs);
    // The machine reported its run complete ("MARKINGCOMPLETE"): it has
    // stepped its counters. Told at once; MarkingStatus(false) follows
    // after the pause the machine needs, while the link lasts.
    void MarkingCompleted();
    // The last command got no reply before the command watchdog gave it up
    // (for the counters: no whole answer, whatever bytes came).
    void CommandUnanswered();
    // The name of the machine's design (0x8F), or its settings (0x83), were
    // asked for and never came: the watchdog gave the question up.
    void DesignNameUnanswered();
    void SettingsUnanswered();

public slots:
    void SetPortNumber(LinkType mport);
    void connecttoethernet(QString ipadd);
    bool ConntoSerialPort(QString myportname = QString());
    void checkinitialisemachine();
    void iptimeout();
    void connected();
    void disconnected();
    void DisconnectPort();
    void readyRead();

    bool senddatatoport(QByteArray cmds, bool waitread = false, bool nochecking = false);
    // Asks for the machine's settings (0x83). True when the question went
    // out: it then ends in MachineSettingsRead() (or LinkFailure() for
    // settings that cannot be taken) or in SettingsUnanswered().
    bool getmachinesetup();
    bool sendmachinesetup();
    // True once the first piece is written. Only DesignSentSuccessful()
    // means the design reached the machine; LinkFailure() reports a
    // transfer that broke off.
    bool senddesigntomachine(QByteArray designbytes);
    void getdesignfrommachine();
    void switchoffmachine(bool poweroff);
    void startmarkingaction();
    void startsimulation();
    bool gotolocation(double xcor, double ycor);
    bool moveboundry(QByteArray cmds);
    void gethebatteryreading();
    // Asks for the name of the machine's design (0x8F). True when the
    // question went out: it then ends in DesignNameReceived() or in
    // DesignNameUnanswered(). False while the writer is busy.
    bool getdesignnamefrommachine();
    // Asks for the counters (0x90). True when the question went out: it
    // then ends in CounterBytesReceived() or, when no whole answer comes,
    // in CommandUnanswered() once the command watchdog gives it up.
    bool getcountervaluesfrommachine();
    // The user waits on for a quiet marking run, or stops waiting: the run
    // counts as ended without a word on how, and the link is closed (the
    // machine, maybe still marking, is met afresh at the next connection).
    void keepWaitingForMarking();
    void stopWaitingForMarking();

private slots:
    void cmdtimeout();
    void commandwatchdogtimeout();
    void markingwatchtimeout(int silenceMs);
    void sockbyteswrite();
    void AssignMachineSetup(QByteArray recdbytes);
    int getcharcode(int ccode);

private:
    void clearLinkState();
    bool sendBytes(const QByteArray& cmds, bool waitread, bool nochecking, const QString& unanswered,
                   std::function<void()> afterWrite = {});
    bool writerBusy() const
    {
        return state.markinginprogress || state.commandpending || state.asked != Question::None || link->isPaused();
    }
    void pauseLink(int milliseconds, std::function<void()> then);
    void replyMissing(const QString& awaited);
    void writeStalled(const QString& reason);
    void handle(const ReplyParser::Event& event);
    void requestDesign(bool repeated);
    void failTransfer(const QString& reason);

    // A question whose answer the writer waits for.
    enum class Question { None, Counters, DesignName, Settings };

    struct State
    {
        bool initialised = false;
        bool lockedtoother = false;
        bool markinginprogress = false;
        bool commandpending = false;
        // The question put to the machine whose answer has not come: the
        // writer stays taken until it comes or the watchdog gives it up.
        Question asked = Question::None;
        bool emergencystopped = false;
        bool simulation = false;
        double batteryvalue = 0.0;
        bool firstuse = false;
        QString firmwareversion = QStringLiteral("1");
        QString wifichannel;
        QString wifissid;
        QString wifipassword;
        QTime machineclock;
        int markingcount = 0;
        bool portschanged = false;
    };
    State state;

    machinetype* machine = nullptr;
    MachineLink* link = nullptr;
    DesignTransfer* transfer = nullptr;
    WifiModuleChannel* wifiModule = nullptr;
    QTimer* initchecktimer = nullptr;
    QTimer* batterytimer = nullptr;
    QTimer* commandtimer = nullptr;
    QTimer* commandwatchdog = nullptr;
    MarkingWatch* markingwatch = nullptr;
    bool pollAfterPause = false;
    LinkTimings linkTimings;
    std::function<QDateTime()> clock;

    // The machine's Wi-Fi module, on the other port of the software
    // preferences. A sender returns whether the command was taken (false
    // for an address the link may not reach or a text it cannot carry);
    // WifiModuleCommandDone() tells, for each command taken, whether every
    // byte went out. The read-back answers with SSIDPassReturned() (the
    // values are then in wifichannel, wifissid and wifipassword) or
    // WifiModuleFailure(); a command asked for while the read-back awaits
    // its answer replaces it.
signals:
    void WifiModuleFailure(QString reason);
    void WifiModuleCommandDone(bool sent);

public slots:
    bool sendssidpasstowifimodule(QString ipadd, QString SSID, QString Passcode)
    {
        return wifiModule->sendssidpasstowifimodule(ipadd, SSID, Passcode);
    }
    bool sendwifichannel(QString ipadd, char channel) { return wifiModule->sendwifichannel(ipadd, channel); }
    bool sendmainportnumber(QString ipadd, ushort mainport) { return wifiModule->sendmainportnumber(ipadd, mainport); }
    bool sendinternalportnumber(QString ipadd, ushort interport)
    {
        return wifiModule->sendinternalportnumber(ipadd, interport);
    }
    bool resetssidtofactorydefaults(QString ipadd) { return wifiModule->resetssidtofactorydefaults(ipadd); }
    void getwifissidpass(QString ipadd) { wifiModule->getwifissidpass(ipadd); }

public:
    // Whether a module command is under way or waiting its turn.
    bool moduleBusy() const { return wifiModule->busy(); }
};

// The program's port object: made at start-up, after the machine it points
// at; a reset of the globals (resetGlobals) deletes it and leaves it null.
extern PortMasterAllPorts* gPort;

#endif
