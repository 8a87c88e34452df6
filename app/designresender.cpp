/*
 * Sets the retry loop to 15 tries, 2000 ms apart, and supplies the giving-up text.
 */
#include "designresender.h"

#include <QCoreApplication>

DesignResender::DesignResender(QObject* parent)
    : RetryLoop(DefaultIntervalMs, MostTries, parent)
{
}

QString DesignResender::gaveUpMessage()
{
    return QCoreApplication::translate("DesignResender", "The design could not be sent to the machine.");
}
