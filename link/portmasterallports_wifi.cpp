// The Wi-Fi module channel of the port object: one-letter commands to the
// module's own port, each over a fresh connection that is closed and freed
// when the command is done.
#include "portmasterallports.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include "globals.h"
#include "linkaddresses.h"
#include "softwaredefaults.h"
#include "wifimodulereply.h"

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace {
// An answer to "B" is three short fields; anything much longer is not one.
constexpr int MaxWifiReply = 4096;

QByteArray twoBytes(ushort value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value & 0xFF);
    bytes[1] = char(value >> 8);
    return bytes;
}
}

void PortMasterAllPorts::close80socket()
{
    if (wifireplytimer)
        wifireplytimer->stop();
    if (!wifisocket)
        return;
    QTcpSocket* socket = wifisocket;
    wifisocket = nullptr;
    socket->disconnect(this);
    socket->abort();
    // Later, not now: this may run inside one of the socket's own signals.
    socket->deleteLater();
}

bool PortMasterAllPorts::connectModuleSocket(const QString& ipadd)
{
    if (wifireplytimer && wifireplytimer->isActive())
        qCDebug(lcLink) << "Wi-Fi module read-back given up for a new command";
    close80socket();
    const QString host = LinkAddresses::wifiModuleAddressFor(ipadd);
    const quint16 port = LinkAddresses::wifiModulePort(gSoftDefaults ? gSoftDefaults->otherport : 9080);
    if (!LinkAddresses::allowConnection(host, port))
        return false;
    wifisocket = new QTcpSocket(this);
    wifisocket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (!wifisocket->waitForConnected(linkTimings.wifiConnectMs)) {
        qCDebug(lcLink) << "80 Sock Not Connected";
        close80socket();
        return false;
    }
    qCDebug(lcLink) << "80 Sock Connected";
    return true;
}

bool PortMasterAllPorts::writeModuleBytes(const QByteArray& bytes)
{
    if (!wifisocket || wifisocket->write(bytes) != bytes.size())
        return false;
    QElapsedTimer waited;
    waited.start();
    while (wifisocket && wifisocket->bytesToWrite() > 0) {
        const qint64 left = linkTimings.wifiWriteMs - waited.elapsed();
        if (left <= 0 || !wifisocket->waitForBytesWritten(int(left)))
            return false;
    }
    return wifisocket != nullptr;
}

bool PortMasterAllPorts::sendModuleCommand(const QString& ipadd, const QList<QByteArray>& writes, bool pauseAfterClose)
{
    if (!connectModuleSocket(ipadd))
        return false;
    bool sent = true;
    for (const QByteArray& bytes : writes) {
        if (!writeModuleBytes(bytes)) {
            sent = false;
            break;
        }
        pause(linkTimings.wifiPauseMs);
    }
    if (wifisocket) {
        wifisocket->disconnectFromHost();
        if (wifisocket->state() != QAbstractSocket::UnconnectedState)
            wifisocket->waitForDisconnected(linkTimings.wifiDisconnectMs);
    }
    if (sent && pauseAfterClose)
        pause(linkTimings.wifiPauseMs);
    close80socket();
    qCDebug(lcLink) << (sent ? "80 Sock Data Sent Successful" : "80 Sock Data Not Sent");
    return sent;
}

bool PortMasterAllPorts::sendssidpasstowifimodule(QString ipadd, QString SSID, QString Passcode)
{
    // A zero byte would end the text early on the module's side.
    if (SSID.contains(QChar(0)) || Passcode.contains(QChar(0))) {
        qCDebug(lcLink) << "Network name or password holds a zero character; not sent";
        return false;
    }
    return sendModuleCommand(ipadd, {"S" + SSID.toUtf8() + '\0', "P" + Passcode.toUtf8() + '\0'}, false);
}

bool PortMasterAllPorts::sendwifichannel(QString ipadd, char channel)
{
    return sendModuleCommand(ipadd, {QByteArray("C") + channel + '\0'}, true);
}

bool PortMasterAllPorts::sendmainportnumber(QString ipadd, ushort mainport)
{
    return sendModuleCommand(ipadd, {"M" + twoBytes(mainport) + '\0'}, true);
}

bool PortMasterAllPorts::sendinternalportnumber(QString ipadd, ushort interport)
{
    return sendModuleCommand(ipadd, {"I" + twoBytes(interport) + '\0'}, true);
}

bool PortMasterAllPorts::resetssidtofactorydefaults(QString ipadd)
{
    return sendModuleCommand(ipadd, {QByteArray("A")}, false);
}

void PortMasterAllPorts::getwifissidpass(QString ipadd)
{
    wifireply.clear();
    if (!connectModuleSocket(ipadd)) {
        emit WifiModuleFailure(tr("The Wi-Fi module could not be reached."));
        return;
    }
    if (!writeModuleBytes("B")) {
        failModuleRead(tr("The request could not be sent to the Wi-Fi module."));
        return;
    }
    // The answer is read from here on, never inside the write wait above.
    connect(wifisocket, SIGNAL(readyRead()), this, SLOT(readyReadotherport()));
    if (!wifireplytimer) {
        wifireplytimer = new QTimer(this);
        wifireplytimer->setSingleShot(true);
        wifireplytimer->setTimerType(Qt::PreciseTimer);
        connect(wifireplytimer, SIGNAL(timeout()), this, SLOT(wifireplytimeout()));
    }
    wifireplytimer->start(linkTimings.wifiReplyMs);
    if (wifisocket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, "readyReadotherport", Qt::QueuedConnection);
}

void PortMasterAllPorts::readyReadotherport()
{
    if (wifisocket && wifireplytimer && wifireplytimer->isActive())
        takeModuleAnswer();
}

void PortMasterAllPorts::wifireplytimeout()
{
    // Bytes that arrived with the deadline still count.
    if (wifisocket && !takeModuleAnswer())
        failModuleRead(tr("The Wi-Fi module did not answer in time."));
}

bool PortMasterAllPorts::takeModuleAnswer()
{
    wifireply += wifisocket->readAll();
    qCDebug(lcLink) << "SSID PASS RECD " << wifireply.size() << "bytes";
    if (wifireply.size() > MaxWifiReply) {
        failModuleRead(tr("The Wi-Fi module's answer is too long."));
        return true;
    }
    WifiModuleReply::Settings settings;
    switch (WifiModuleReply::parse(wifireply, settings)) {
    case WifiModuleReply::Status::Incomplete:
        return false;
    case WifiModuleReply::Status::Malformed:
        failModuleRead(tr("The Wi-Fi module's answer could not be read."));
        return true;
    case WifiModuleReply::Status::Complete:
        break;
    }
    wifichannel = settings.channel;
    wifissid = settings.ssid;
    wifipassword = settings.password;
    qCDebug(lcLink) << "SSID Password Received from other port " << wifissid << "channel" << wifichannel;
    close80socket();
    emit SSIDPassReturned();
    return true;
}

void PortMasterAllPorts::failModuleRead(const QString& reason)
{
    qCDebug(lcLink).noquote() << reason << "Received:" << wifireply.size() << "bytes";
    close80socket();
    emit WifiModuleFailure(reason);
}

void PortMasterAllPorts::pause(int milliseconds) const
{
    if (milliseconds > 0)
        QThread::msleep(ulong(milliseconds));
}
