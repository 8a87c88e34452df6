#ifndef COUNTERREADBACK_H
#define COUNTERREADBACK_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class DesignOnShow;
class DesignReplacer;
class MachineSessionHost;
class PortMasterAllPorts;
class QWidget;
class designobj;

// The machine's own counters, read back for the machine session: for a
// design opened from the machine's design name, after a run that stepped
// them, and before a design whose stepped counters never came back is sent
// again, so that no serial number is marked twice.
//
// It keeps two things and nothing else: the question put to the machine and
// not yet answered, with the design it was asked for, and the design (by
// its file's name) whose counters are not known here: the machine stepped
// them, or may have, and they were not read back, or the design was opened
// and they have not come yet. What follows for the cycle it reports as
// signals, emitted before anything it shows, in the order the session must
// act.
class CounterReadBack : public QObject
{
    Q_OBJECT
public:
    // window parents the boxes; host shows the design; shown is the design on
    // show, through which replacer shows a design read back.
    CounterReadBack(PortMasterAllPorts* port, MachineSessionHost* host, DesignOnShow* shown, DesignReplacer* replacer,
                    QWidget* window, QObject* parent = nullptr);

    // Text counters the machine steps itself: a symbol's counter is
    // stepped on this computer instead.
    static bool hasMachineCounters(designobj* design);
    // Steps the symbols' counters after a run; true when one was stepped
    // (the design then differs from the machine's).
    static bool stepSymbolCounters(designobj* design);

    // A design opened from the machine's design name: it is shown once its
    // values arrive, or with its file's values, counting as unknown, when
    // the read fails.
    void readAtOpen();
    // A run of design ended: the machine stepped its counters, which stay
    // unknown until they are read back.
    void readAfterMarking(designobj* design);
    // The machine reported a run of design complete: it stepped its
    // counters, which count as unknown from now until they are read back.
    void markStepped(designobj* design);
    // The design on show, whose counters are unknown, is about to go to
    // the machine: its counters are read first. A busy machine is told and
    // nothing waits.
    void readBeforeSync();
    // The command got no answer, or the link went: the read asked is told
    // as failed; the counters stay unknown.
    void readFailed();
    // The machine's answer (empty when it had none). Only the answer to
    // the question asked, while it is open and its design on show, is
    // taken; anything else is logged and dropped.
    void take(const QByteArray& counterBytes);

    // True while design has counters the machine stepped but that were not
    // read back: its next transfer waits for the machine's counters.
    bool areUnknownFor(designobj* design) const;
    // True while the counters asked for before a send are awaited.
    bool isReadingBeforeSync() const { return asked == Question::BeforeSync; }
    // True when the machine's answer carries a value for every counter of
    // design (4 bytes each, in list order).
    static bool coversCounters(designobj* design, const QByteArray& counterBytes);

signals:
    // The text blocks are laid out again with the values taken (the file
    // is written after, so it holds their marking strings).
    void layoutNeeded();
    // Counters read at open or after a run are on show (and saved).
    void designShown();
    // The counters a sync waited for are known: the design may go.
    void designMayGo();
    // Nothing that waited on the counters goes to the machine.
    void sendDropped();

private:
    void takeBeforeSync(const QByteArray& counterBytes);
    void showDesignWith(const QByteArray& counterBytes);
    void tell(const QString& text, bool critical);
    // The answer did not carry every counter: said, and the counters of
    // design stay unknown.
    void tellIncomplete(designobj* design, const QByteArray& counterBytes);

    enum class Question { None, AtOpen, AfterMarking, BeforeSync };
    // Puts the question to the machine; design, when given, has counters
    // that are unknown until the answer. A question that could not be
    // asked is told as failed.
    void ask(Question question, designobj* design);

    QPointer<PortMasterAllPorts> port;
    MachineSessionHost* host = nullptr;
    DesignOnShow* shown = nullptr;
    DesignReplacer* replacer = nullptr;
    QWidget* window = nullptr;
    Question asked = Question::None;
    // The design on show when the question was asked: only it takes the
    // answer.
    QPointer<designobj> askedFor;
    QString unknownFor;
};

#endif
