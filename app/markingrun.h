#ifndef MARKINGRUN_H
#define MARKINGRUN_H

#include <QObject>
#include <QPointer>
#include <QString>

class CounterReadBack;
class DesignOnShow;
class MachineSessionHost;
class PortMasterAllPorts;
class QWidget;

// A marking run as the window waits on it: the lock from the machine's
// first marking report until the run ends, the barcode label printed as it
// starts, the box offered when the machine falls quiet, and how the run
// ends: complete (its counters are stepped here or read back), by the
// machine's emergency stop, or without the machine's word (its silence past
// the bound, the user who stopped waiting, the link lost), which leaves the
// design's counters unknown until they are read back.
class MarkingRun : public QObject
{
    Q_OBJECT
public:
    // window parents the boxes; host locks the window; counters reads the
    // machine's counters after a run.
    MarkingRun(PortMasterAllPorts* port, MachineSessionHost* host, DesignOnShow* shown, CounterReadBack* counters,
               QWidget* window, QObject* parent = nullptr);

    // --- what the machine reports ---
    void markingStatus(bool marking);
    // The machine reported the run complete: it stepped its counters.
    void markingCompleted();
    // The machine has said nothing for a while as it marks: the user is
    // offered to stop waiting.
    void markingQuiet(int quietMs);
    // The machine's silence passed the bound: the run is over unheard.
    void markingUnanswered(int silenceMs);
    void emergencyStopped();
    // The link went: a run cut off with it ends unheard.
    void linkLost();

    // The window is about to close: during a quiet run the user is asked,
    // and on "Yes" the window stops waiting. False: the window stays.
    bool mayLeaveQuietRun();
    // Counters read after the run are on show: a sync owed goes now.
    void countersShown();
    // A sync owed after the run is not sent.
    void dropOwedSync() { afterrun = AfterRun::Nothing; }

    // True from the machine's first marking report until the run ends,
    // stops or the link goes.
    bool isLocked() const { return state != State::Idle; }
    bool isSyncOwed() const { return afterrun == AfterRun::Sync; }

signals:
    // A run ended (or was found not to run) in a way that forgets what
    // waited on the design.
    void waitingDropped();
    // The user stopped waiting for the run: nothing on its way to the
    // machine is waited for either.
    void waitingStopped();
    // The design's symbol counters, stepped here after the run, go to the
    // machine.
    void syncDue();

private:
    enum class State {
        Idle,
        // The machine reports the run going.
        Marking,
        // It went quiet past the short quiet time: the box was offered.
        Quiet,
    };
    // What the machine said of the run: it reported it complete, and the
    // window has not yet seen it end (the pause after it, or the link lost
    // in it).
    enum class Word { None, Complete };
    enum class AfterRun { Nothing, Sync };
    // How a run the window waited on ended, when the machine did not
    // report it complete.
    enum class End { EmergencyStop, Unheard };

    // The one end of such a run: what waited on it is forgotten and the
    // window unlocked; a run ended without the machine's word leaves the
    // design's counters unknown. False when no run was locked (nothing to
    // tell).
    bool end(End how);
    void stopWaiting();
    void setLock(bool locked);
    void closeQuietBox();
    void printBarcode();
    void tell(const QString& text);

    QPointer<PortMasterAllPorts> port;
    MachineSessionHost* host = nullptr;
    DesignOnShow* shown = nullptr;
    CounterReadBack* counters = nullptr;
    QWidget* window = nullptr;
    State state = State::Idle;
    Word word = Word::None;
    AfterRun afterrun = AfterRun::Nothing;
    QPointer<QWidget> quietbox;
};

#endif
