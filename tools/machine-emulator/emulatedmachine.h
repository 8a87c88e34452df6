#ifndef EMULATEDMACHINE_H
#define EMULATEDMACHINE_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include "emulatorlinks.h"

// The machine's controller as the program sees it: it takes command bytes
// from whichever link is open, answers with framed replies, keeps the
// design and the setup record it was sent and serves them back. Knobs set
// over the control channel make it late, silent, or send broken frames.
class EmulatedMachine : public QObject, public LinkEndpoint
{
    Q_OBJECT
public:
    explicit EmulatedMachine(QObject* parent = nullptr);

    // A link (re)opened: the command reader starts afresh.
    void attach(EmulatorLink* link) override;
    void detach(EmulatorLink* link) override;
    void receive(EmulatorLink* link, const QByteArray& bytes) override;
    // One line of the control channel; returns the answer line(s).
    QString control(const QString& line);

    static QByteArray frame(const QByteArray& keyword, const QByteArray& payload = QByteArray());

    // Keeps the stored design, the setup record, the counters, the marking
    // count and the first-use flag in folder, read now and written on every
    // change, so that they survive a restart as a machine's memory does. A
    // folder without state is a new machine: it reports its first use until
    // it is sent a setup record. Returns false when the folder cannot be
    // made or read.
    bool useStateFolder(const QString& folder);

    // After each marking (not a simulation) the dots the machine would
    // strike for its stored design are drawn into a PNG at path, and
    // "RENDER <dots> <path>" is printed (see DesignRender).
    void setRenderFile(const QString& path) { renderFile = path; }
    void setMarkingTime(int milliseconds) { markMs = qMax(0, milliseconds); }
    // Counters kept as a machine keeps them: taken from each design that
    // arrives and stepped after each marking (not a simulation).
    void setStepsCounters(bool on) { stepsCounters = on; }
    // Every line printed is followed by "AT <ms> <line>", and every reply
    // written by "AT <ms> SENT <its first bytes>", in milliseconds of the
    // system's monotonic clock (the one a test on this computer reads).
    static void setStamps(bool on);

private:
    enum class State { Idle, Payload, DesignPiece };
    struct Outgoing
    {
        qint64 dueMs = 0;
        QByteArray bytes;
        bool dropAfter = false;
    };

    void step(char byte);
    void command(unsigned char code);
    void answer(unsigned char code);
    void payloadDone();
    void designByte(char byte);
    void designComplete();
    void reply(const QByteArray& frameBytes, bool evenWhenSilent = false);
    void queue(const QByteArray& bytes, qint64 delayMs, bool dropAfter = false);
    void flushDue();
    void startMarking();
    QByteArray firmwareFrame() const;
    QByteArray batteryFrame() const;
    QByteArray logFrame() const;
    QByteArray nextDownloadChunk();
    QByteArray storedOrDefaultDesign() const;
    QByteArray storedOrDefaultSetup() const;
    QString designName() const;
    QByteArray nameField() const;
    QByteArray pushFrame(const QString& word);
    static void print(const QString& line);
    void saveState();
    void renderMarking();

    EmulatorLink* link = nullptr;
    State state = State::Idle;
    unsigned char payloadCode = 0;
    int payloadNeeded = 0;
    QByteArray payload;
    QByteArray incomingDesign;
    QByteArray piece;
    int piecesReceived = 0;
    bool firstPiece = true;
    QTimer emptyDesignTimer;

    QString stateFile;
    QByteArray design;
    QByteArray setup;
    int downloadPosition = 0;
    int downloadFramesSent = 0;

    QList<Outgoing> outgoing;
    QTimer sendTimer;
    QTimer markingTimer;
    QElapsedTimer clock;

    // Knobs.
    int delayMs = 0;
    bool silent = false;
    int splitSize = 0;
    QByteArray junkNext;
    bool truncateNext = false;
    int truncateReplyTo = -1; // the command whose next answer is cut in half
    bool firstUse = false;
    QByteArray battery = "12.5";
    QByteArray machineClock = "10,20,30";
    int markingCount = 42;
    int chunkSize = 300;
    int repeatsLeft = 0;
    bool markHold = false;
    int markMs = 100;
    bool stepsCounters = false;
    int shortSetup = -1;
    int dropAfterPieces = -1;
    int noReplyToPiece = -1;
    int dropAfterDownload = -1;
    QList<int> muted;       // command codes the machine leaves unanswered
    QHash<int, int> lateBy; // command code: milliseconds its replies come late
    QByteArray counters = QByteArray::fromHex("0100000002000000");
    int shortCounterReply = -1;  // the next counter reply cut to this many bytes
    int dieAfterCompleteMs = -1; // the process ends this long after its next MARKINGCOMPLETE
    QString renderFile;
    bool simulating = false;
};

#endif
