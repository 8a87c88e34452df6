#ifndef MACHINESETUPRECORD_H
#define MACHINESETUPRECORD_H

#include <QByteArray>
#include <QDateTime>
#include <QString>

class machinetype;

// The 111-byte block of machine parameters, clock and device-lock fields
// that travels with command 0x82 and comes back in a "SETUPBLK" reply.
class MachineSetupRecord
{
public:
    static constexpr int Size = 111;
    static constexpr int DeviceFieldOffset = 41;
    static constexpr int DeviceFieldSize = 50;
    static constexpr int PasswordOffset = 91;
    static constexpr int PasswordSize = 20;

    // The record for the machine with the clock fields taken from now.
    static QByteArray build(machinetype* machine, const QDateTime& now);

    // Writes a received record into the machine. A record shorter than Size
    // is refused (false, nothing changed): applying half a record would mix
    // the machine's values with stale ones. Longer input uses the first
    // Size bytes.
    static bool apply(const QByteArray& record, machinetype* machine);

    // The device identifier a record names (empty without "@@").
    static QString deviceIdentifier(const QByteArray& record);

private:
    static QByteArray fixedText(const QString& text, int size);
    static QString textUpToZero(const QByteArray& bytes);
};

#endif
