#ifndef LINKADDRESSES_H
#define LINKADDRESSES_H

#include <QHostAddress>
#include <QString>
#include <QStringList>

// Every address and port the program may reach outside this computer lives
// here, so that tests and scripts can point them at loopback and nothing
// else ever names a machine address. Each value is taken, in order, from an
// environment variable, then the "Link/..." key of the application settings,
// then the built-in default.
//
// BRIVOLTE_LOOPBACK_ONLY=1 (set by every test, benchmark and script) makes
// isAllowed() refuse every address outside 127.0.0.0/8.
class LinkAddresses
{
public:
    // The machine's Wi-Fi access point, tried after the first connection
    // attempt fails (BRIVOLTE_MACHINE_AP_ADDRESS, "192.168.205.60").
    static QString accessPointAddress();
    // Ports of the second and third connection attempts and the module ports
    // that go with them (BRIVOLTE_MACHINE_AP_PORT_SECOND 2020,
    // BRIVOLTE_MACHINE_AP_PORT_THIRD 9090, BRIVOLTE_MACHINE_AP_OTHER_PORT_SECOND
    // 80, BRIVOLTE_MACHINE_AP_OTHER_PORT_THIRD 9080).
    static quint16 secondAttemptPort();
    static quint16 thirdAttemptPort();
    static quint16 secondAttemptOtherPort();
    static quint16 thirdAttemptOtherPort();
    // The machine's Wi-Fi module (BRIVOLTE_WIFI_MODULE_ADDRESS, "192.168.205.60").
    static QString wifiModuleAddress();
    // The address a Wi-Fi module command goes to when the caller names
    // given: the module's address above when given is empty or the module's
    // built-in address, so that the override holds for every caller.
    static QString wifiModuleAddressFor(const QString& given);

    // The port of the first TCP attempt: BRIVOLTE_MACHINE_PORT when set,
    // else the software preferences' main port ("Ubatch"). The override is
    // never written back into the preferences.
    static quint16 machinePort(quint16 preferencePort);
    // The Wi-Fi module's port: BRIVOLTE_WIFI_MODULE_PORT when set, else the
    // preferences' internal port ("Uincrement").
    static quint16 wifiModulePort(quint16 preferencePort);
    // Serial ports to try, in order: those BRIVOLTE_SERIAL_PORTS names
    // (separated by ":" or ","; pseudo-terminals allowed), then the
    // system's list (which leaves pseudo-terminals out), without repeats.
    static QStringList serialPortNames(const QStringList& systemPorts);
    // The same with the system's list, which loopback-only mode leaves out.
    static QStringList serialPortNames();

    // True when BRIVOLTE_LOOPBACK_ONLY is set to anything but "" or "0".
    static bool loopbackOnly();
    // True when a connection to host may be attempted: always outside the
    // loopback-only mode; inside it only for literal IPv4 addresses in
    // 127.0.0.0/8 (host names are refused: resolving them could lead out).
    static bool isAllowed(const QString& host);
    // isAllowed(), with the refusal written to the log for the user; every
    // connection attempt goes through it.
    static bool allowConnection(const QString& host, quint16 port);
    static bool isLoopbackIPv4(const QString& host);

private:
    static QString text(const char* environmentName, const QString& settingsKey, const QString& fallback);
    static quint16 port(const char* environmentName, const QString& settingsKey, quint16 fallback);
};

#endif
