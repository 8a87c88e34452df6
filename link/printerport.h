#ifndef PRINTERPORT_H
#define PRINTERPORT_H

#include <QByteArray>
#include <QString>

// The printer port a barcode-printer block names, and the raw write of a
// job to it. No shell is involved: the location is checked against the
// port names we accept and mapped to a device path from configuration,
// never used as a path itself.
//
// Accepted locations (trimmed, letters in any case, an optional ":" after
// a port): "LPT1" to "LPT9", and a printer share "\\host\share" (host and
// share of letters, digits, ".", "_", "-", "$").
//
// Devices, first match wins:
//   LPTn:   BRIVOLTE_PRINTER_DEVICE_LPTn, the setting "Printer/LPTn", then
//           the system's parallel port /dev/lp(n-1);
//   shares: the setting "Printer/Share/<host>/<share>" (no default: a share
//           with no device configured cannot be printed to).
class PrinterPort
{
public:
    // The location in its normal form ("LPT1", "\\host\share"), or an empty
    // text when it is not one we accept.
    static QString normalisedLocation(const QString& location);
    static bool isAcceptedLocation(const QString& location);
    // The device path for an accepted location; empty when none is set.
    static QString devicePath(const QString& location);

    // Writes every byte of job to the device, unchanged: opened without
    // blocking (an absent reader or printer fails at once) and waited on
    // for at most timeoutMs in all. A terminal device is put in raw mode
    // first so that no line end is rewritten. The file is never created.
    // False, with the reason, when any byte did not go out.
    static bool write(const QString& devicePath, const QByteArray& job, int timeoutMs, QString* reason = nullptr);
};

#endif
