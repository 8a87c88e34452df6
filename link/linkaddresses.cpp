/*
 * Works out which addresses, ports and serial lines the machine link uses, and whether a
 * connection may be made at all. Values are looked up afresh on each call, so a changed
 * environment variable or setting counts from the next call. The loopback limit is applied
 * separately: the lookups for network addresses ignore it, and a caller has to ask allowConnection
 * before connecting.
 */
#include "linkaddresses.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <QSettings>

// The environment wins over the stored setting, and the fallback comes last. Text of blanks only
// counts as not set at either step.
QString LinkAddresses::text(const char* environmentName, const QString& settingsKey, const QString& fallback)
{
    const QString fromEnvironment = qEnvironmentVariable(environmentName).trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString fromSettings = QSettings().value(QStringLiteral("Link/") + settingsKey).toString().trimmed();
    return fromSettings.isEmpty() ? fallback : fromSettings;
}

namespace {
// A TCP port number written as text, or the fallback when it is not one.
quint16 portFrom(const QString& text, quint16 fallback)
{
    // Text that is not a number, 0 and anything above 65535 all give the fallback; 65535 itself is
    // accepted.
    bool ok = false;
    const uint value = text.toUInt(&ok);
    return ok && value > 0 && value <= 65535 ? quint16(value) : fallback;
}
} // namespace

// The text is chosen before it is checked, so an unusable port in the environment leads to the
// fallback and not to the stored setting.
quint16 LinkAddresses::port(const char* environmentName, const QString& settingsKey, quint16 fallback)
{
    return portFrom(text(environmentName, settingsKey, QString()), fallback);
}

QString LinkAddresses::accessPointAddress()
{
    return text("BRIVOLTE_MACHINE_AP_ADDRESS", QStringLiteral("AccessPointAddress"), QStringLiteral("192.168.205.60"));
}

quint16 LinkAddresses::secondAttemptPort()
{
    return port("BRIVOLTE_MACHINE_AP_PORT_SECOND", QStringLiteral("SecondAttemptPort"), 2020);
}

quint16 LinkAddresses::thirdAttemptPort()
{
    return port("BRIVOLTE_MACHINE_AP_PORT_THIRD", QStringLiteral("ThirdAttemptPort"), 9090);
}

quint16 LinkAddresses::secondAttemptOtherPort()
{
    return port("BRIVOLTE_MACHINE_AP_OTHER_PORT_SECOND", QStringLiteral("SecondAttemptOtherPort"), 80);
}

quint16 LinkAddresses::thirdAttemptOtherPort()
{
    return port("BRIVOLTE_MACHINE_AP_OTHER_PORT_THIRD", QStringLiteral("ThirdAttemptOtherPort"), 9080);
}

namespace {
const char* const BuiltInWifiModuleAddress = "192.168.205.60";
}

QString LinkAddresses::wifiModuleAddress()
{
    return text("BRIVOLTE_WIFI_MODULE_ADDRESS", QStringLiteral("WifiModuleAddress"),
                QLatin1String(BuiltInWifiModuleAddress));
}

// The built-in address counts as no choice of its own, so an environment or settings value can
// still replace it; any other given address is kept.
QString LinkAddresses::wifiModuleAddressFor(const QString& given)
{
    const QString address = given.trimmed();
    if (address.isEmpty() || address == QLatin1String(BuiltInWifiModuleAddress))
        return wifiModuleAddress();
    return address;
}

// Only an unset or blank value or "0" leaves the limit off; "false" turns it on.
bool LinkAddresses::loopbackOnly()
{
    const QByteArray value = qgetenv("BRIVOLTE_LOOPBACK_ONLY").trimmed();
    return !value.isEmpty() && value != "0";
}

// Takes numeric addresses from the whole 127 block, such as 127.0.1.5. The name "localhost" and
// the IPv6 address ::1 do not pass.
bool LinkAddresses::isLoopbackIPv4(const QString& host)
{
    QHostAddress address;
    if (!address.setAddress(host.trimmed()) || address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    return (address.toIPv4Address() >> 24) == 127;
}

bool LinkAddresses::isAllowed(const QString& host) { return !loopbackOnly() || isLoopbackIPv4(host); }

bool LinkAddresses::allowConnection(const QString& host, quint16 port)
{
    if (isAllowed(host))
        return true;
    qWarning().noquote() << QStringLiteral("Connection to %1:%2 refused: the link is limited to loopback "
                                           "(BRIVOLTE_LOOPBACK_ONLY)")
                                .arg(host)
                                .arg(port);
    return false;
}

// Unlike port(), this does not read the stored Link settings: the caller's preference is the
// fallback.
quint16 LinkAddresses::machinePort(quint16 preferencePort)
{
    return portFrom(qEnvironmentVariable("BRIVOLTE_MACHINE_PORT").trimmed(), preferencePort);
}

quint16 LinkAddresses::wifiModulePort(quint16 preferencePort)
{
    return portFrom(qEnvironmentVariable("BRIVOLTE_WIFI_MODULE_PORT").trimmed(), preferencePort);
}

// Ports named in the environment come first, split at colons or commas, and a name that appears
// again is listed once, at its first place.
QStringList LinkAddresses::serialPortNames(const QStringList& systemPorts)
{
    QStringList names;
    const QStringList given = qEnvironmentVariable("BRIVOLTE_SERIAL_PORTS")
                                  .split(QRegularExpression(QStringLiteral("[:,]")), Qt::SkipEmptyParts);
    for (const QString& name : given + systemPorts) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty() && !names.contains(trimmed))
            names << trimmed;
    }
    return names;
}

QStringList LinkAddresses::serialPortNames()
{
    // Loopback only: the ports named for the run (the emulator's
    // pseudo-terminals), never a real line out of this computer.
    QStringList system;
    if (!loopbackOnly()) {
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
            system << info.systemLocation();
    }
    return serialPortNames(system);
}
