/*
 * Chooses one network interface and returns its hardware address as this computer's identifier.
 * The interface list comes from an installed source function if there is one, otherwise from Qt,
 * and is read anew on each request. The choice depends only on that list and its order, so a
 * source set beforehand decides the result.
 */
#include "deviceidentifier.h"

namespace {
DeviceIdentifier::Source& installedSource()
{
    // Starts out empty, which makes current() use the system's interfaces.
    static DeviceIdentifier::Source source;
    return source;
}
}

void DeviceIdentifier::setSource(Source source) { installedSource() = std::move(source); }

QList<DeviceIdentifier::Interface> DeviceIdentifier::systemInterfaces()
{
    QList<Interface> list;
    const QList<QNetworkInterface> all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& system : all) {
        Interface entry;
        entry.humanReadableName = system.humanReadableName();
        entry.hardwareAddress = system.hardwareAddress();
        entry.type = system.type();
        entry.loopback = system.flags().testFlag(QNetworkInterface::IsLoopBack);
        list << entry;
    }
    return list;
}

QString DeviceIdentifier::current()
{
    const Source& source = installedSource();
    return choose(source ? source() : systemInterfaces());
}

// An address of zeros only, such as 00:00:00:00:00:00, has nothing left once colons and zeros are
// removed and counts as none.
bool DeviceIdentifier::hasAddress(const Interface& entry)
{
    QString digits = entry.hardwareAddress;
    digits.remove(QLatin1Char(':')).remove(QLatin1Char('0'));
    return !digits.trimmed().isEmpty();
}

QString DeviceIdentifier::choose(const QList<Interface>& interfaces)
{
    // Names are the outer loop, so an earlier name wins over an earlier place in the list.
    for (const char* name : { "wi fi", "ethernet", "bluetooth", "local area network" }) {
        for (const Interface& entry : interfaces) {
            if (entry.humanReadableName.toLower().contains(QLatin1String(name)))
                return entry.hardwareAddress;
        }
    }
    const auto firstOf = [&interfaces](const std::function<bool(const Interface&)>& wanted) -> QString {
        for (const Interface& entry : interfaces) {
            if (!entry.loopback && hasAddress(entry) && wanted(entry))
                return entry.hardwareAddress;
        }
        return QString();
    };
    QString found = firstOf([](const Interface& entry) {
        return entry.type == QNetworkInterface::Wifi || entry.type == QNetworkInterface::Ieee80216;
    });
    if (found.isEmpty())
        found = firstOf([](const Interface& entry) { return entry.type == QNetworkInterface::Ethernet; });
    // firstOf has already ruled out loopback and missing addresses, so this last pass takes
    // whatever remains.
    if (found.isEmpty())
        found = firstOf([](const Interface&) { return true; });
    return found;
}
