#ifndef SENDCYCLE_H
#define SENDCYCLE_H

#include <QObject>
#include <QPointer>
#include <QString>

#include "designsend.h"

class CounterReadBack;
class DesignOnShow;
class DesignReplacer;
class DesignResender;
class PortMasterAllPorts;
class QWidget;

// The design on show on its way to the machine: Sync, Mark and Simulate
// presses, the design opened while connected, a new machine's first
// design, an empty design after a read-back lost blocks. Every send is a
// DesignSend of the design on show, which holds the bytes, why it goes and
// what waits on it; the machine's confirmation ends it by that reason.
//
// A design counts as synced only while its stream equals the stream the
// machine confirmed: Mark and Simulate send first whenever the two differ,
// and the file's synced mark is written from that comparison. A Mark or
// Simulate press that waits for a confirmation is forgotten whenever the
// design does not get there.
class SendCycle : public QObject
{
    Q_OBJECT
public:
    // window parents the boxes; replacer saves a new design under a name
    // and gives the design up for the machine's; counters reads the
    // machine's counters first when they are not known.
    SendCycle(PortMasterAllPorts* port, DesignOnShow* shown, DesignReplacer* replacer, CounterReadBack* counters,
              QWidget* window, QObject* parent = nullptr);

    // --- the user's presses ---
    void sync();
    void mark();
    void simulate();

    // --- sends of the program's own ---
    // The machine's counters a press waited for are known: the design goes.
    void countersRead();
    // A run stepped the design's symbol counters: it goes again.
    void countersStepped();
    // A design opened while connected goes to the machine, again while the
    // machine refuses it.
    void sendOpened();
    // A new machine takes the design on show as its first design.
    void sendFirstUse();
    // A new empty design in place of the one on show goes to the machine.
    void sendEmptyDesign();

    // --- what the link says ---
    // The machine confirmed the design sent.
    void designSent();
    // A transfer or the link failed: the send under way failed, and what
    // waited on it is forgotten.
    void linkFailed();
    // The link went: the send under way broke with it.
    void linkLost();
    // The user stopped waiting for the machine: nobody waits for the send
    // under way any more.
    void abandonSend();
    // The link went: nothing is sent again.
    void stopResending();

    // Forgets the Mark, Simulate and Sync presses that wait for the design
    // to reach the machine.
    void dropWaiting();
    bool isMarkPending() const { return waiting().runs.testFlag(DesignSend::Run::Mark); }
    bool isSimulatePending() const { return waiting().runs.testFlag(DesignSend::Run::Simulate); }
    // The one resender of the window: a design on show that is replaced or
    // sent again stops it, whichever send started it.
    DesignResender* designResender();

signals:
    // The user gave a new design up for the machine's: its name is asked
    // for.
    void machineDesignWanted();

private:
    // What waits now: on the send under way, or on the counters read before
    // it.
    DesignSend::Waiting waiting() const;
    // The send, begun for origin, of the design on show, with what waits on
    // it; or the press joins the send under way.
    void startSync(DesignSend::Origin origin, DesignSend::Waiting waiting);
    void startRun(DesignSend::Run run);
    // Saves the design before it goes to the machine; an untitled design
    // is given a name first. False when nothing was written.
    bool saveBeforeSync();
    // The send under way when it is still the one numbered number.
    DesignSend* sendNumbered(int number) const;
    // Sends the bytes of the send begun, again while the machine refuses
    // them.
    void resend(const DesignSend& send);
    void sendSettled(int number);
    bool isConnected() const;
    // Refuses a send for a link that is not up.
    void tellNotConnected();
    void tellBarcodeCounter();
    void tell(const QString& text, bool critical = false);

    QPointer<PortMasterAllPorts> port;
    DesignOnShow* shown = nullptr;
    DesignReplacer* replacer = nullptr;
    CounterReadBack* counters = nullptr;
    QWidget* window = nullptr;
    DesignResender* resender = nullptr;
    // The send whose bytes the resender repeats.
    int resentsend = 0;
    // The presses that wait for the counters read before the design goes.
    DesignSend::Waiting beforesend;
};

#endif
