/*
 * Turns the machine's parameters, a clock reading and the device-lock texts into one fixed-layout
 * byte block, and a received block back into setter calls on the machine. Building starts from a
 * zeroed record and overwrites each field at its offset, so the length stays 111. Applying first
 * tests the length and the marking window, then reads the numbers and cuts the two texts out of
 * their fields. Both directions must agree on offsets and scaling: lengths and ratios travel as
 * tenths in two bytes.
 */
#include "machinesetuprecord.h"

#include <QDebug>

#include "bytecursor.h"
#include "linklog.h"
#include "machinecommands.h"
#include "machinetype.h"

namespace {

// Keeps the lowest eight bits, so a value outside 0 to 255 wraps: 300 is stored as 44.
void putByte(QByteArray& record, int offset, int value) { record[offset] = char(value & 0xFF); }

// Fills offset and offset + 1, so the next field may start no earlier than offset + 2.
void putNumber(QByteArray& record, int offset, int value)
{
    const QByteArray bytes = MachineCommands::make_point(value);
    record[offset] = bytes[0];
    record[offset + 1] = bytes[1];
}

}

QByteArray MachineSetupRecord::fixedText(const QString& text, int size)
{
    // One byte per character so the field never outgrows its place;
    // characters outside Latin-1 become "?".
    QByteArray bytes = text.toLatin1().left(size);
    // Padding with spaces keeps the length exactly size. build() relies on it: a shorter text
    // would shrink the record and move the fields behind it.
    if (bytes.size() < size)
        bytes.append(QByteArray(size - bytes.size(), ' '));
    return bytes;
}

QString MachineSetupRecord::textUpToZero(const QByteArray& bytes)
{
    // Text without a zero byte is taken whole, as a full field has no room for one.
    const int zero = bytes.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? bytes : bytes.left(zero));
}

QByteArray MachineSetupRecord::build(machinetype* machine, const QDateTime& now)
{
    QByteArray record(Size, '\0');
    putByte(record, 0, machine->MarkSpeed());
    putByte(record, 1, machine->MoveSpeed());
    putByte(record, 2, machine->StylusType());
    putByte(record, 3, machine->ONDelay());
    putByte(record, 4, machine->OFFDelay());
    // Sent in tenths and divided by 10.0 again in apply(): a distance of 0.5 travels as 5.
    putByte(record, 5, MachineCommands::tenths(machine->DotDistance()));
    putByte(record, 6, machine->DotRepeat());
    putByte(record, 7, machine->Repeat());
    putByte(record, 8, machine->HomeBeforeOperation() ? 1 : 0);
    putByte(record, 9, machine->HomeAfterOperation() ? 1 : 0);
    putByte(record, 10, machine->MotorPower() ? 1 : 0);
    putByte(record, 11, 0);
    putByte(record, 12, 0);
    putByte(record, 13, machine->HometoSensors() ? 1 : 0);
    putByte(record, 14, machine->EnableHaltFirstPoint() ? 1 : 0);
    putByte(record, 15, machine->TimeoutDelay());

    const QDate date = now.date();
    const QTime time = now.time();
    putByte(record, 16, time.second());
    putByte(record, 17, time.minute());
    putByte(record, 18, time.hour());
    putByte(record, 19, date.day());
    putByte(record, 20, date.month());
    putByte(record, 21, date.year() + 48);
    putByte(record, 22, date.dayOfWeek());
    // The day of the year reaches 366 and does not fit one byte, so it takes offsets 23 and 24.
    putNumber(record, 23, date.dayOfYear());

    putNumber(record, 25, MachineCommands::tenths(machine->XMax()));
    putNumber(record, 27, MachineCommands::tenths(machine->YMax()));
    putNumber(record, 29, MachineCommands::truncated(machine->StepsPerRev(machinetype::XOrientation)));
    putNumber(record, 31, MachineCommands::truncated(machine->StepsPerRev(machinetype::YOrientation)));
    putNumber(record, 33, MachineCommands::tenths(machine->RedRatio(machinetype::XOrientation)));
    putNumber(record, 35, MachineCommands::tenths(machine->RedRatio(machinetype::YOrientation)));
    putNumber(record, 37, MachineCommands::tenths(machine->DistRev(machinetype::XOrientation)));
    putNumber(record, 39, MachineCommands::tenths(machine->DistRev(machinetype::YOrientation)));

    // At most 38 characters and the two of the marker make 40, so the 50-byte field never cuts off
    // the "@@" that deviceIdentifier() looks for.
    const QString device = machine->DeviceUUID().trimmed().left(38) + QStringLiteral("@@");
    record.replace(DeviceFieldOffset, DeviceFieldSize, fixedText(device, DeviceFieldSize));
    record.replace(PasswordOffset, PasswordSize,
                   fixedText(machine->UUIDResetPassword().trimmed().left(PasswordSize), PasswordSize));
    return record;
}

int MachineSetupRecord::numberAt(const QByteArray& record, int offset)
{
    if (record.size() < Size)
        return 0;
    // The low byte comes first; the casts to quint8 keep bytes above 127 from counting as
    // negative. Bytes 0xE8 0x03 give 232 + 256 * 3 = 1000, which markingWidth() reports as 100.0
    // mm.
    return int(quint8(record.at(offset))) + 256 * int(quint8(record.at(offset + 1)));
}

double MachineSetupRecord::markingWidth(const QByteArray& record)
{
    return numberAt(record, MarkingWidthOffset) / 10.0;
}

double MachineSetupRecord::markingHeight(const QByteArray& record)
{
    return numberAt(record, MarkingHeightOffset) / 10.0;
}

bool MachineSetupRecord::markingWindowUsable(const QByteArray& record)
{
    // A record shorter than Size reads as 0 in both numbers and so is not usable either.
    return numberAt(record, MarkingWidthOffset) > 0 && numberAt(record, MarkingHeightOffset) > 0;
}

QString MachineSetupRecord::deviceIdentifier(const QByteArray& record)
{
    const QByteArray field = record.mid(DeviceFieldOffset, DeviceFieldSize);
    // The first marker ends the identifier, so the spaces that pad the field never become part of
    // it. A zero byte before the marker ends it earlier still.
    const int marker = field.indexOf("@@");
    return marker < 0 ? QString() : textUpToZero(field.left(marker));
}

bool MachineSetupRecord::apply(const QByteArray& record, machinetype* machine)
{
    qDebug() << "Machine Setup Bytes REcd = " << record.size();
    if (record.size() < Size) {
        qCDebug(lcLink) << "Machine setup record refused: " << record.size() << " bytes instead of " << Size;
        return false;
    }
    // Tested before the first setter runs, so a refused record leaves the machine unchanged.
    if (!markingWindowUsable(record)) {
        qCDebug(lcLink) << "Machine setup record refused: marking window" << markingWidth(record) << "x"
                        << markingHeight(record) << "mm";
        return false;
    }
    ByteCursor cursor(record.constData(), Size);
    // The numeric fields all lie before the device field: the last one starts at 39 and ends at
    // 40, the last index of b.
    quint8 b[DeviceFieldOffset] = {};
    for (int i = 0; i < DeviceFieldOffset; ++i)
        cursor.readU8(b[i]);
    const auto number = [&b](int offset) { return int(b[offset]) + 256 * int(b[offset + 1]); };

    machine->SetMarkingSpeed(b[0]);
    machine->SetMovingSpeed(b[1]);
    machine->SetStylusType(b[2]);
    machine->SetOndelayStylus(b[3]);
    machine->SetOffdelayStylus(b[4]);
    machine->SetDotDistance(b[5] / 10.0);
    machine->SetDotRepeat(b[6]);
    machine->SetMarkingRepeat(b[7]);
    machine->SetHomeBeforeOperation(b[8] != 0);
    machine->SetHomeAfterOperation(b[9] != 0);
    machine->SetMotorPower(b[10] != 0);
    machine->SetHomeAlongAxis(b[11]);
    machine->SetHometoSensors(b[13] != 0);
    machine->SetTimeoutDelay(b[15]);
    machine->SetSeconds(b[16]);
    machine->SetMinutes(b[17]);
    machine->SetHour(b[18]);
    machine->Setday(b[19]);
    machine->SetMonth(b[20]);
    // The byte counts from 2000. build() gets it by adding 48, since 2048 is a multiple of 256:
    // 2024 + 48 = 2072, whose low byte is 24. The weekday and the day of the year, bytes 22 to 24,
    // are not read back.
    machine->SetYear(b[21] + 2000);
    machine->SetXMax(number(MarkingWidthOffset) / 10.0);
    machine->SetYMax(number(MarkingHeightOffset) / 10.0);
    machine->SetStepsPerRev(machinetype::XOrientation, number(29));
    machine->SetStepsPerRev(machinetype::YOrientation, number(31));
    machine->SetRedRatio(machinetype::XOrientation, number(33) / 10.0);
    machine->SetRedRatio(machinetype::YOrientation, number(35) / 10.0);
    machine->SetDistRev(machinetype::XOrientation, number(37) / 10.0);
    machine->SetDistRev(machinetype::YOrientation, number(39) / 10.0);

    machine->SetDeviceUUID(deviceIdentifier(record));
    machine->SetUUIDResetPassword(textUpToZero(record.mid(PasswordOffset, PasswordSize)));
    return true;
}
