#ifndef DESIGNRESENDER_H
#define DESIGNRESENDER_H

#include "retryloop.h"

// Sends a design again while the machine refuses it (busy with a command or
// a reply): one try now, then one every interval with the event loop
// running, so the reply that ends the refusal is read in between. After the
// last refused try it gives up and says so; the owner shows the message.
class DesignResender : public RetryLoop
{
    Q_OBJECT
public:
    static constexpr int DefaultIntervalMs = 2000;
    static constexpr int MostTries = 15;

    explicit DesignResender(QObject* parent = nullptr);

    // The text shown when the resender gives up.
    static QString gaveUpMessage();
};

#endif
