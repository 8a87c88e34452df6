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
    // the machine's values with stale ones. So is one whose marking window
    // is not usable. Longer input uses the first Size bytes.
    static bool apply(const QByteArray& record, machinetype* machine);

    // The marking window a record of at least Size bytes names, in mm
    // (X, Y); both are 0 for a shorter record.
    static double markingWidth(const QByteArray& record);
    static double markingHeight(const QByteArray& record);
    // True when the record names a marking window wider and higher than
    // nothing. An erased machine answers 0 x 0 mm: taking that would refuse
    // every design as lying outside the window.
    static bool markingWindowUsable(const QByteArray& record);

    // The device identifier a record names (empty without "@@").
    static QString deviceIdentifier(const QByteArray& record);

private:
    static constexpr int MarkingWidthOffset = 25;
    static constexpr int MarkingHeightOffset = 27;
    static int numberAt(const QByteArray& record, int offset);
    static QByteArray fixedText(const QString& text, int size);
    static QString textUpToZero(const QByteArray& bytes);
};

#endif
