#ifndef MACHINESESSION_H
#define MACHINESESSION_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include "machinesessionhost.h"

class CounterReadBack;
class DesignOnShow;
class DesignReadBack;
class DesignReplacer;
class DesignResender;
class MachineConnector;
class MarkingRun;
class PortMasterAllPorts;
class QWidget;
class RetryLoop;
class SendCycle;
class showmachprop;

// The window's session with the machine. The link is its own: connecting
// (TCP, or one serial port after another) and disconnecting, the first-use
// setup, the machine's settings, battery and clock, and the machine
// properties dialog. The design on its way to the machine is the send
// cycle's (SendCycle), the run the window waits on the marking run's
// (MarkingRun), what the machine sends back DesignReadBack's and
// CounterReadBack's. It connects the port's signals for all of them (the
// Wi-Fi module page of the machine properties dialog connects the module's
// own three).
class MachineSession : public QObject
{
    Q_OBJECT
public:
    // window parents the session's boxes and dialogs; host shows what the
    // session decides; shown is the design on show, which replacer
    // replaces.
    MachineSession(PortMasterAllPorts* port, MachineSessionHost* host, DesignOnShow* shown, DesignReplacer* replacer,
                   QWidget* window);
    ~MachineSession() override;

    // --- connection and link state ---
    // Connects, or (connected) disconnects after asking about unsynced
    // changes.
    void connectOrDisconnect();
    void linkStateChanged();
    void connectionAttemptFailed();
    // A transfer or the link failed in a way no other signal reports.
    void linkFailed(const QString& reason);
    void batteryRead(const QString& reading, const QString& machineTime);
    void settingsRead();
    // The machine never sent the settings asked for.
    void settingsUnanswered();
    void setupSent();
    bool isConnecting() const;
    // True when a design read back from this computer's own machine lost
    // blocks: a new empty design goes to the machine after the next
    // settings read.
    bool isEmptyDesignOwed() const;

    // --- the machine cycle ---
    void sync();
    void mark();
    void simulate();
    void designSent();
    void markingStatus(bool marking);
    // The window is about to close: during a quiet run the user is asked,
    // and on "Yes" the session stops waiting. False: the window stays.
    bool mayLeaveQuietMarking();
    void faultDetected(bool yAxis);
    void showMarkingInProgress();
    // A design opened while connected goes to the machine.
    void sendOpenedDesign();
    bool isMarkPending() const;
    bool isSimulatePending() const;
    bool isSyncOwed() const;
    // True from the machine's first marking report until the run ends,
    // stops or the link goes.
    bool isLockedForMarking() const;
    // True while the design on show has counters the machine stepped but
    // that were not read back.
    bool areCountersUnknown() const;
    DesignResender* designResender();

    // --- what the machine sends back ---
    void designBytesReceived(const QByteArray& bytes);
    void designNameReceived(const QByteArray& bytes);
    void counterBytesReceived(const QByteArray& bytes);
    void logBytesReceived(const QByteArray& bytes);
    // Every text block laid out again, every block tested against the
    // marking window.
    void refreshTextBlocks();

    // --- machine properties ---
    // Connected, the dialog opens once the machine's settings are read.
    void openProperties();
    void invokeproperties();
    showmachprop* propertiesDialog() const;

private:
    void connectPort();
    bool isConnected() const;
    void sendmachinesetup();
    void sendnewemptydesign();
    void stopmachineretries();
    // Forgets a Mark or Simulate press that waits for the design to reach
    // the machine, and a sync owed after marking: called when a send is
    // refused or fails, when the link goes, and when the counters a send
    // waited for do not come.
    void clearPendingMachineActions();
    // An OK box over the window; critical or information.
    void tell(const QString& text, bool critical = false, bool okIsDefault = true);

    // The link as this session last saw it.
    enum class Link { Down, Up };
    // What follows the next read of the machine's settings: the machine
    // properties dialog, asked for while connected, opens with them.
    enum class AfterSettings { Nothing, OpenProperties };

    QPointer<PortMasterAllPorts> port;
    MachineSessionHost* host = nullptr;
    DesignOnShow* shown = nullptr;
    DesignReplacer* replacer = nullptr;
    QWidget* window = nullptr;

    MachineConnector* connector = nullptr;
    Link link = Link::Down;
    AfterSettings aftersettings = AfterSettings::Nothing;
    RetryLoop* setupretry = nullptr;
    // The machine's counters after marking, at open and before a sync.
    CounterReadBack* counters = nullptr;
    // The machine's design, its name and its log as they come back.
    DesignReadBack* readback = nullptr;
    SendCycle* cycle = nullptr;
    MarkingRun* run = nullptr;
    QPointer<showmachprop> propertiesdialog;
};

#endif
