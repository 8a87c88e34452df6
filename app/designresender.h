#ifndef DESIGNRESENDER_H
#define DESIGNRESENDER_H

#include <QObject>
#include <QTimer>

#include <functional>

// Sends a design again while the machine refuses it (busy with a command or
// a reply): one try now, then one every interval with the event loop
// running, so the reply that ends the refusal is read in between. After the
// last refused try it gives up and says so; the owner shows the message.
class DesignResender : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultIntervalMs = 2000;
    static constexpr int MostTries = 15;

    explicit DesignResender(QObject* parent = nullptr);

    // `attempt` returns true when the port took the design. Starting again
    // replaces an earlier run.
    void start(std::function<bool()> attempt);
    void stop();
    bool isActive() const { return timer.isActive(); }
    int triesMade() const { return tries; }
    void setInterval(int milliseconds) { timer.setInterval(milliseconds); }

    // The text shown when the resender gives up.
    static QString gaveUpMessage();

signals:
    void sent();
    void gaveUp();

private:
    void tryOnce();

    QTimer timer;
    std::function<bool()> sendOnce;
    int tries = 0;
};

#endif
