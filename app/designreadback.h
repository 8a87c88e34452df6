#ifndef DESIGNREADBACK_H
#define DESIGNREADBACK_H

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class CounterReadBack;
class DesignOnShow;
class DesignReplacer;
class MachineSessionHost;
class PortMasterAllPorts;
class QWidget;

// What the machine sends back for the machine session: its design as bytes,
// the name of its design (the local file of that name is opened), and the
// marking log; and the re-layout of all text blocks that follows such reads.
//
// It keeps one thing: whether a design read back from this computer's own
// machine lost blocks, so that a new empty design goes to the machine after
// the next settings read.
class DesignReadBack : public QObject
{
    Q_OBJECT
public:
    // window parents the boxes; host shows the design; shown is the design on
    // show, which replacer sets aside and replaces; counters reads the
    // machine's own counters for a design opened by name.
    DesignReadBack(PortMasterAllPorts* port, MachineSessionHost* host, DesignOnShow* shown, DesignReplacer* replacer,
                   QWidget* window, CounterReadBack* counters, QObject* parent = nullptr);

    // Asks the machine for the name of its design, whose local file then
    // opens; a busy machine is told.
    void askName();
    // The machine never named its design: the user is told.
    void nameUnanswered();
    void designBytesReceived(const QByteArray& bytes);
    void designNameReceived(const QByteArray& bytes);
    void logBytesReceived(const QByteArray& bytes);
    // Every text block laid out again, every block tested against the
    // marking window.
    void refreshTextBlocks();

    bool isEmptyDesignOwed() const { return emptydesignowed; }
    // True once when an empty design is owed; the debt is then paid.
    bool takeEmptyDesignOwed();

private:
    void tell(const QString& text, bool critical = false);

    QPointer<PortMasterAllPorts> port;
    MachineSessionHost* host = nullptr;
    DesignOnShow* shown = nullptr;
    DesignReplacer* replacer = nullptr;
    QWidget* window = nullptr;
    CounterReadBack* counters = nullptr;
    bool emptydesignowed = false;
};

#endif
