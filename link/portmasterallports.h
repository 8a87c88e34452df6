#ifndef PORTMASTERALLPORTS_H
#define PORTMASTERALLPORTS_H

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QTime>

#include <functional>
#include <QVector>

#include "linktimings.h"
#include "machinedesignsync.h"
#include "replyparser.h"

class QIODevice;
class QTcpSocket;
class QTimer;
class SerialPacer;
class machinetype;

// The program's one link to the marking machine, over TCP (link type 0) or
// a serial port (link type 1). It connects (TCP: the given address, then
// the access point on two fallback ports), checks the firmware, polls the
// battery, sends every command through one writer and turns the machine's
// replies into flags and signals.
//
// Nothing here waits in place: every pause and reply wait the machine needs
// is a timer, and the bytes for the serial port go out from a small sender
// thread at the line's pacing. Replies are collected and handled in order
// from the event loop, never by a nested handler; a pause the machine needs
// after a reply (the end of a marking, a repeated design request) holds the
// replies behind it and the writer until it is over. A call that starts an
// exchange returns whether it was started; its results come as signals.
class PortMasterAllPorts : public QObject
{
    Q_OBJECT
public:
    PortMasterAllPorts(machinetype* machine, QObject* parent = nullptr);
    ~PortMasterAllPorts() override;

    // Flags and values the main window reads (and some it clears) directly.
    bool initialised = false;
    bool lockedtoother = false;
    bool markinginprogress = false;
    bool commandpending = false;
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

    static QByteArray make_point(int value);

    // For tests: shorter timers and waits, a fixed clock for the setup record.
    void setTimings(const LinkTimings& timings);
    const LinkTimings& timings() const { return linkTimings; }
    // The shortest quiet time the serial sender left between two bytes, and
    // the shortest time from one byte's write to the next one's, since the
    // last reset, in nanoseconds (-1: none measured).
    qint64 shortestSerialGapNs() const;
    qint64 shortestSerialSpacingNs() const;
    void resetSerialGaps();
    SerialPacer* serialSender() const { return pacer; }
    // True while a pause the machine needs keeps the writer to itself.
    bool isPaused() const { return linkPaused; }
    void setClock(std::function<QDateTime()> clock);
    int linkType() const { return linktype; }
    QTcpSocket* commandSocket() const { return tcpsocket; }
    QSerialPort* commandSerialPort() const { return serialport; }
    // True from the first design piece until the machine confirms the
    // design or the transfer fails.
    bool isSendingDesign() const { return uploading; }
    bool isReceivingDesign() const { return parser.downloading(); }
    // What the machine holds: the design stream it last confirmed on this
    // link. A new link and every transfer begun make it unknown; the
    // window tells it when a design read back from the machine is shown.
    MachineDesignSync& machineDesign() { return heldDesign; }
    const MachineDesignSync& machineDesign() const { return heldDesign; }

signals:
    void MachineStatusChanged();
    void DesignBytesRecieved(QByteArray recdbytes);
    void DesignNameReceived(QByteArray recdbytes);
    void DesignSentSuccessful();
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
    // The last command got no reply before the command watchdog gave it up.
    void CommandUnanswered();

public slots:
    void SetPortNumber(int mport);
    void connecttoethernet(QString ipadd);
    bool ConntoSerialPort(QString myportname = QString());
    void checkinitialisemachine();
    void iptimeout();
    void connected();
    void disconnected();
    void DisconnectPort();
    void readyRead();

    bool senddatatoport(QByteArray cmds, bool waitread = false, bool nochecking = false);
    void getmachinesetup();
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
    void getdesignnamefrommachine();
    void getcountervaluesfrommachine();

private slots:
    void connectiontimeout();
    void sockbyteswrite(qint64 wrbytes);
    void cmdtimeout();
    void commandwatchdogtimeout();
    void markingwatchtimeout();
    void replytimeout();
    void pauseEnded();
    void quietEnded();
    void finishSwitchOff();
    void serialWriteFailed(const QString& reason);
    void serialerror(QSerialPort::SerialPortError error);
    void AssignMachineSetup(QByteArray recdbytes);
    int getcharcode(int ccode);
    void getmoredesignbytes();
    void continuesendingdesign();
    void processPending();

private:
    bool linkUp() const;
    QIODevice* linkDevice() const;
    bool attemptConnection(const QString& host, quint16 port);
    void startNextAttemptTimer(bool attempted);
    void clearLinkState();
    void closeSerialPort();
    void drain();
    void scheduleProcessing();
    void expectReply(int milliseconds, const QString& unanswered = QString());
    bool sendBytes(const QByteArray& cmds, bool waitread, bool nochecking, const QString& unanswered,
                   std::function<void()> afterWrite = {});
    bool writerBusy() const { return markinginprogress || commandpending || linkPaused; }
    void pauseLink(int milliseconds, std::function<void()> then);
    QString unansweredReason() const;
    void tcpWriteStalled();
    void handle(const ReplyParser::Event& event);
    void requestDesign(bool repeated);
    void failTransfer(const QString& reason);
    void dumpDesign(const QByteArray& design) const;

    machinetype* machine = nullptr;
    QTcpSocket* tcpsocket = nullptr;
    QSerialPort* serialport = nullptr;
    QByteArray designremainder;
    QByteArray designbytes;
    QTimer* initchecktimer = nullptr;
    QTimer* batterytimer = nullptr;
    QTimer* commandtimer = nullptr;
    QTimer* connectiontimer = nullptr;
    QTimer* commandwatchdog = nullptr;
    QTimer* replytimer = nullptr;  // the first reply to a design piece
    QTimer* markingwatch = nullptr;  // a marking run's silence
    QTimer* pausetimer = nullptr;    // a pause the machine needs after a reply
    QTimer* quiettimer = nullptr;    // no new link this soon after a switch-off
    QTimer* writewatch = nullptr;    // TCP bytes the system has not taken
    SerialPacer* pacer = nullptr;
    QString awaitedReply;            // what the reply timer waits for, told to the user if it never comes
    bool linkPaused = false;
    bool pollAfterPause = false;
    bool switchOffAwaited = false;   // a switch-off's reply ends the link
    std::function<void()> afterPause;
    std::function<void()> deferredConnect;
    QVector<ReplyParser::Event> heldEvents;  // parsed, not yet handled
    QElapsedTimer markingclock;      // since the run's first progress report
    qint64 longestrunms = 0;
    int markingSilenceBound() const;
    int attemptno = 0;
    int linktype = 0;

    ReplyParser parser;
    QByteArray pendingBytes;     // read from the device, not yet parsed
    quint64 bytesReadCount = 0;  // grows with every read; replies are seen by it
    bool processing = false;
    bool processingScheduled = false;
    quint64 writeMark = 0;       // bytesReadCount as the last write began
    quint64 linkGeneration = 0;  // a new or lost link makes older replies void
    bool uploading = false;
    MachineDesignSync heldDesign;
    int designRepeats = 0;
    LinkTimings linkTimings;
    std::function<QDateTime()> clock;

    // --- Wi-Fi module channel (portmasterallports_wifi.cpp) ---
    // One-letter commands to the machine's Wi-Fi module on the other port
    // of the software preferences, each over a fresh connection, one after
    // the other in the order asked. Nothing waits in place: the connection,
    // each write, the module's pause after it and the closing are steps on
    // the event loop. A sender returns whether the command was taken (false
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
    bool sendssidpasstowifimodule(QString ipadd, QString SSID, QString Passcode);
    bool sendwifichannel(QString ipadd, char channel);
    bool sendmainportnumber(QString ipadd, ushort mainport);
    bool sendinternalportnumber(QString ipadd, ushort interport);
    bool resetssidtofactorydefaults(QString ipadd);
    void getwifissidpass(QString ipadd);

public:
    // Whether a module command is under way or waiting its turn.
    bool moduleBusy() const;

private:
    struct ModuleCommand
    {
        QString host;
        quint16 port = 0;
        QList<QByteArray> writes;
        bool pauseAfterClose = false;
        bool readBack = false;
    };
    enum class ModuleStep { Idle, Connecting, Writing, Pausing, Answering, Closing, PausingAfterClose };

    bool queueModuleCommand(const QString& ipadd, const QList<QByteArray>& writes, bool pauseAfterClose,
                            bool readBack);
    void startModuleCommand();
    void moduleConnected();
    void moduleBytesWritten();
    void moduleSocketFailed();
    void moduleStepTimedOut();
    void writeModulePiece();
    void moduleWriteFailed();
    void closeModuleConnection();
    void finishModuleCommand(bool sent);
    void takeModuleAnswer();
    void failModuleRead(const QString& reason);
    void stepAfter(ModuleStep next, int milliseconds);
    void close80socket();

    QTcpSocket* wifisocket = nullptr;
    QByteArray wifireply;
    QTimer* wifistep = nullptr;
    QList<ModuleCommand> modulecommands;  // the first is under way
    ModuleStep modulestep = ModuleStep::Idle;
    int modulepiece = 0;
    bool modulesent = true;
};

// The program's port object: made at start-up, after the machine it points
// at; a reset of the globals (resetGlobals) deletes it and leaves it null.
extern PortMasterAllPorts* gPort;

#endif
