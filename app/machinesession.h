#ifndef MACHINESESSION_H
#define MACHINESESSION_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "linktype.h"

class CounterReadBack;
class DesignReadBack;
class DesignResender;
class MachineConnector;
class PortMasterAllPorts;
class QWidget;
class RetryLoop;
class designobj;
class showmachprop;
class textpathitem;

// What the machine session asks of the window that shows it: the design on
// show, its undo history and file, and what the window shows of the link.
// The session decides; the window only does what it is told here.
class MachineSessionHost
{
public:
    // The design on show (the canvas's), or null.
    virtual designobj* designOnShow() const = 0;
    // The undo history of the design on show.
    virtual bool isDesignClean() const = 0;
    virtual void clearDesignHistory() = 0;
    virtual void markDesignUnsaved() = 0;
    // The design files: the guard before the design on show is replaced,
    // saving under its name, saving under a name asked for, a new design.
    virtual bool maySetAsideDesign() = 0;
    virtual bool savecurrentdesign() = 0;
    virtual bool savecurrentdialog() = 0;
    virtual void createnewdesign() = 0;
    // The blocks read into the design on show from the machine's bytes
    // join the canvas.
    virtual void showBlocksReadBack() = 0;
    // Reads a design file into the design on show; false when it could not.
    virtual bool readDesignFile(const QString& path) = 0;
    // A design read back becomes the one on show, with a fresh undo history.
    virtual void showreadbackdesign() = 0;
    virtual void repaintDesign() = 0;
    // The link's state on the tool bars and the canvas.
    virtual void showLinkState(bool up, LinkType linkType) = 0;
    virtual void showSyncAction(bool shown) = 0;
    // Sync is offered again as the machine's copy or the history now say.
    virtual void showSyncState() = 0;
    virtual void showMachineClock(const QString& battery, const QString& machineTime, bool connected) = 0;
    virtual void showDisplayMode() = 0;
    // Tool bars, menu bar, side area and canvas take no input while locked.
    virtual void lockForMarking(bool locked) = 0;
    virtual void DisplayProgress(int value, bool istotal, QString heading) = 0;

protected:
    ~MachineSessionHost() = default;
};

// The window's session with the machine: connecting (TCP, or one serial
// port after another) and disconnecting, the first-use setup, Sync, Mark and
// Simulate, the marking lock, counters, reading back the machine's design
// and log, and the machine properties dialog. It owns all of that state and
// is the one place the port's signals are connected for the window.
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
    // session decides.
    MachineSession(PortMasterAllPorts* port, MachineSessionHost* host, QWidget* window);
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
    bool isMarkingQuiet() const { return markingquiet; }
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
    bool isMarkPending() const { return markaftersync; }
    bool isSimulatePending() const { return simulateaftersync; }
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
    bool machineHolds(designobj* design) const;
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
    void markingStopped(const QString& why);
    void markingEmergencyStopped();
    void linkFailedForCycle();
    void linkStateForCycle();
    void PrintBarcode();
    void closeQuietBox();
    // An OK box over the window; critical or information.
    void tell(const QString& text, bool critical = false, bool okIsDefault = true);

    // Counters read after marking are on show: a sync owed goes now.
    void countersShown();

    QPointer<PortMasterAllPorts> port;
    MachineSessionHost* host = nullptr;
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
    bool markaftersync = false;
    bool simulateaftersync = false;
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

#endif
