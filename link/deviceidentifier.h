#ifndef DEVICEIDENTIFIER_H
#define DEVICEIDENTIFIER_H

#include <QList>
#include <QNetworkInterface>
#include <QString>

#include <functional>

// Picks the hardware address that identifies this computer for the device
// lock, from the list of its network interfaces.
class DeviceIdentifier
{
public:
    struct Interface
    {
        QString humanReadableName;
        QString hardwareAddress;
        QNetworkInterface::InterfaceType type = QNetworkInterface::Unknown;
        bool loopback = false;
    };
    using Source = std::function<QList<Interface>()>;

    // The identifier from the interfaces of this computer (or of the source
    // a test installed).
    static QString current();
    // The choice itself: the first interface whose lower-cased name holds
    // "wi fi", then "ethernet", "bluetooth", "local area network"; on systems
    // whose names match none of these (eth0, wlan0...) the first wireless,
    // then the first Ethernet interface with an address, then any interface
    // that is not loopback and has a non-zero address. Empty when none.
    static QString choose(const QList<Interface>& interfaces);

    // Replaces the system's list (tests); an empty source restores it.
    static void setSource(Source source);
    static QList<Interface> systemInterfaces();

private:
    static bool hasAddress(const Interface& entry);
};

#endif
