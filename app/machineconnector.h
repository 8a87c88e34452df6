#ifndef MACHINECONNECTOR_H
#define MACHINECONNECTOR_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "linktype.h"

class PortMasterAllPorts;

// Finds the machine for the session: over TCP at the access point's
// address, or on one serial port after another until one answers (the
// first that answers is kept). The port answers an attempt with
// MachineStatusChanged when the firmware answers, or with
// ConnectionAttemptFail (or LinkFailure) when a port does not open or stays
// silent; the session hands those reports on here.
class MachineConnector : public QObject
{
    Q_OBJECT
public:
    explicit MachineConnector(PortMasterAllPorts* port, QObject* parent = nullptr);

    // The machine's link type, which the settings may
    // have changed since start-up.
    static LinkType linkTypeOf(PortMasterAllPorts* port);

    // Starts an attempt; nothing while one runs.
    void start();
    bool isConnecting() const { return connecting; }

    // A port did not open or stayed silent: the next serial port is tried,
    // or the attempt has failed.
    void attemptFailed();
    // True when the failure ends only the serial port being tried (it broke
    // off before it answered): the next one is tried, and the failure is
    // no one else's concern.
    bool takesLinkFailure(const QString& reason);
    void linkChanged(bool up);

signals:
    // Every port tried failed, or there was none; the attempt ends once
    // the receivers return.
    void failed();

private:
    void trynextserialport();
    void skipserialport();

    QPointer<PortMasterAllPorts> port;
    bool connecting = false;
    // Serial ports still to try and the one waiting for its answer.
    QStringList serialcandidates;
    QString serialtrying;
};

#endif
