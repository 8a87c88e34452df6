#ifndef MACHINESESSION_H
#define MACHINESESSION_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "machinesessionhost.h"
#include "linktype.h"

class CounterReadBack;
class DesignFileSession;
class DesignOnShow;
class DesignReadBack;
class DesignResender;
class MachineConnector;
class PortMasterAllPorts;
class QWidget;
class RetryLoop;
class designobj;
class showmachprop;
class textpathitem;

// The window's session with the machine: connecting (TCP, or one serial
// port after another) and disconnecting, the first-use setup, Sync, Mark and
// Simulate, the marking lock, counters, reading back the machine's design
// and log, and the machine properties dialog. It owns all of that state and
// connects the port's signals for the window (the Wi-Fi module page of the
// machine properties dialog connects the module's own three).
//
// A design counts as synced only while its stream equals the stream the
// machine confirmed (the port's machineDesign()): Mark and Simulate send
// first whenever the two differ, and the file's synced mark is written from
// that comparison. A Mark or Simulate press that waits for a confirmation
// is forgotten whenever the design does not get there.
class MachineSession : public QObject
{
    Q_OBJECT
public:
    // window parents the session's boxes and dialogs; host shows what the
    // session decides; shown is the design on show, saved through it.
    MachineSession(PortMasterAllPorts* port, MachineSessionHost* host, DesignOnShow* shown, QWidget* window);
    ~MachineSession() override;
    // The design files: a new design, the question before the design on
    // show is replaced, saving under a name asked for, a design read back
    // taking the canvas.
    void setFiles(DesignFileSession* files);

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
    void setupSent();
    bool isConnecting() const;
    bool isConnected() const;
    bool isMarking() const;
    // True when a design read back from this computer's own machine lost
    // blocks: a new empty design goes to the machine after the next
    // settings read.
    bool isEmptyDesignOwed() const;

    // --- the machine cycle: sync, mark, simulate ---
    void sync();
    void mark();
    void simulate();
    void designSent();
    void markingStatus(bool marking);
    // The machine reported its run complete: it stepped its counters.
    void markingCompleted();
    // The machine has said nothing for a while as it marks: the user is
    // offered to stop waiting.
    void markingQuiet(int quietMs);
    // The user stops waiting for a run the machine does not report: the
    // window is unlocked, the counters count as stepped and unknown, and
    // the link is closed.
    void stopWaitingForMarking();
    // True while the window waits on a run the machine has been quiet
    // about past the short quiet time.
    // The window is about to close: during a quiet run the user is asked,
    // and on "Yes" the session stops waiting. False: the window stays.
    bool mayLeaveQuietMarking();
    void faultDetected(bool yAxis);
    void showMarkingInProgress();
    // Forgets a Mark or Simulate press that waits for the design to reach
    // the machine, and a sync owed after marking: called when a send is
    // refused or fails, when the link goes, and when another design
    // replaces the one on show.
    void clearPendingMachineActions();
    // The runs that wait for the design to reach the machine. Mark and
    // Simulate pressed while the design travels both wait, and the machine
    // then marks first and simulates next.
    enum class PendingRun : unsigned { None = 0, Mark = 1, Simulate = 2 };
    Q_DECLARE_FLAGS(PendingRuns, PendingRun)
    bool isMarkPending() const { return pendingruns.testFlag(PendingRun::Mark); }
    bool isSimulatePending() const { return pendingruns.testFlag(PendingRun::Simulate); }
    bool isSyncOwed() const { return syncowed; }
    // True from the machine's first marking report until the run ends,
    // stops or the link goes.
    bool isLockedForMarking() const { return markinglocked; }
    // True while the design on show has counters the machine stepped but
    // that were not read back.
    bool areCountersUnknown() const;

    // --- what the machine sends back ---
    void designBytesReceived(const QByteArray& bytes);
    void designNameReceived(const QByteArray& bytes);
    void counterBytesReceived(const QByteArray& bytes);
    void logBytesReceived(const QByteArray& bytes);
    // Every text block laid out again, every block tested against the
    // marking window.
    void refreshTextBlocks();

    // --- the design on show and the machine's copy ---
    // True when an opened design goes to the machine (connected, and this
    // computer is the machine's regular one).
    bool sendsOpenedDesigns() const;
    // Another design goes to the machine next: the one on show stops
    // counting as held.
    void forgetMachineDesign();
    // Sends an opened design, again while the machine refuses it.
    void sendOpenedDesign(const QByteArray& bytes);
    // The design being sent is gone: its resend stops with it.
    void stopResending();
    void switchOff();
    DesignResender* designResender();

    // --- machine properties ---
    // Connected, the dialog opens once the machine's settings are read.
    void openProperties();
    void invokeproperties();
    showmachprop* propertiesDialog() const;

private:
    void connectPort();
    void sendmachinesetup();
    void sendnewemptydesign();
    void startdesignresend(const QByteArray& bytes);
    void stopmachineretries();
    // Saves the design before it goes to the machine; an untitled design
    // is given a name first. False when nothing was written.
    bool saveBeforeSync();
    void startRun(bool simulation);
    void setMarkingLock(bool locked);
    // How a run the window waited on ended, when the machine did not
    // report it complete: by the machine's emergency stop, or without the
    // machine's word (its silence past the bound, the user who stopped
    // waiting, the link lost).
    enum class RunEnd { EmergencyStop, Unheard };
    // The one end of such a run: what waited on it is forgotten and the
    // window unlocked; a run ended without the machine's word leaves the
    // design's counters unknown. False when no run was locked (nothing to
    // tell).
    bool endRun(RunEnd end);
    void markingUnanswered(int silenceMs);
    void markingEmergencyStopped();
    void linkFailedForCycle();
    void linkLostForCycle();
    // Refuses a send for a link that is not up.
    void tellNotConnected();
    void PrintBarcode();
    void closeQuietBox();
    // An OK box over the window; critical or information.
    void tell(const QString& text, bool critical = false, bool okIsDefault = true);

    // Counters read after marking are on show: a sync owed goes now.
    void countersShown();

    QPointer<PortMasterAllPorts> port;
    MachineSessionHost* host = nullptr;
    DesignOnShow* shown = nullptr;
    DesignFileSession* files = nullptr;
    QWidget* window = nullptr;

    MachineConnector* connector = nullptr;
    bool linkwasup = false;
    RetryLoop* setupretry = nullptr;
    DesignResender* resender = nullptr;
    // Set by the Machine Properties action while connected: the dialog
    // opens once the machine's settings have been read.
    bool openpropertiesaftersetup = false;

    // The machine's counters after marking, at open and before a sync.
    CounterReadBack* counters = nullptr;
    // The machine's design, its name and its log as they come back.
    DesignReadBack* readback = nullptr;
    PendingRuns pendingruns;
    bool syncowed = false;
    bool markinglocked = false;
    // A Sync press joined the transfer of this design under way: the
    // design goes again when it changed meanwhile.
    bool syncjoined = false;
    // The design being sent went by Sync (not as a design opened).
    bool sentbysync = false;
    // The machine reported the run on show complete and the window has
    // not yet seen it end (the pause after it, or the link lost in it).
    bool runcompleted = false;
    bool markingquiet = false;
    QPointer<QWidget> quietbox;
    // The design whose Sync runs.
    QPointer<QObject> designbeingsent;
    QPointer<showmachprop> propertiesdialog;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MachineSession::PendingRuns)

#endif
