#include "designresender.h"

#include <QCoreApplication>

DesignResender::DesignResender(QObject* parent)
    : QObject(parent)
{
    timer.setInterval(DefaultIntervalMs);
    connect(&timer, &QTimer::timeout, this, &DesignResender::tryOnce);
}

void DesignResender::start(std::function<bool()> attempt)
{
    stop();
    sendOnce = std::move(attempt);
    tryOnce();
    if (tries > 0 && tries < MostTries && sendOnce)
        timer.start();
}

void DesignResender::stop()
{
    timer.stop();
    tries = 0;
    sendOnce = nullptr;
}

void DesignResender::tryOnce()
{
    if (!sendOnce)
        return;
    ++tries;
    if (sendOnce()) {
        timer.stop();
        sendOnce = nullptr;
        tries = 0;
        emit sent();
        return;
    }
    if (tries >= MostTries) {
        timer.stop();
        sendOnce = nullptr;
        emit gaveUp();
    }
}

QString DesignResender::gaveUpMessage()
{
    return QCoreApplication::translate("DesignResender", "The design could not be sent to the machine.");
}
