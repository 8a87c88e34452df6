/*
 * Turns numbers into the two-byte form commands carry, cutting real values to whole ones, and
 * consumes a design stream from its front, one terminated piece per call.
 */
#include "machinecommands.h"

#include <cmath>
#include <limits>

const QByteArray& MachineCommands::lastTerminator()
{
    static const QByteArray terminator("###");
    return terminator;
}

const QByteArray& MachineCommands::moreTerminator()
{
    static const QByteArray terminator("$$$");
    return terminator;
}

QByteArray MachineCommands::make_point(int value)
{
    // A negative value keeps these zero bytes; 300 (0x012C) becomes 0x2C, 0x01.
    QByteArray bytes(2, '\0');
    if (value >= 0) {
        bytes[0] = char(value & 0xFF);
        bytes[1] = char((value >> 8) & 0xFF);
    }
    return bytes;
}

int MachineCommands::getcharcode(int ccode) { return ccode & 0xFF; }

int MachineCommands::truncated(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double nudged = value + (value >= 0.0 ? 1e-6 : -1e-6);
    const double whole = std::trunc(nudged);
    // Converting a double beyond the int range is undefined, so large values stop at the limits;
    // infinities have already returned 0.
    if (whole >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(whole);
}

int MachineCommands::tenths(double value) { return truncated(value * 10.0); }

QByteArray MachineCommands::takePiece(QByteArray& remainder)
{
    QByteArray piece;
    // Exactly 320 bytes left make the last piece: 640 bytes go as two pieces, the second ending in
    // "###".
    if (remainder.size() > PieceSize) {
        piece = remainder.left(PieceSize) + moreTerminator();
        remainder.remove(0, PieceSize);
    } else {
        piece = remainder + lastTerminator();
        remainder.clear();
    }
    return piece;
}
