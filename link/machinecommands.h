#ifndef MACHINECOMMANDS_H
#define MACHINECOMMANDS_H

#include <QByteArray>

// The bytes of the machine's command protocol: command codes, the 2-byte
// numbers inside payloads, terminators and the cutting of a design stream
// into the pieces the machine takes.
class MachineCommands
{
public:
    enum Code : unsigned char {
        FirmwareQuery = 0x81,
        SendSetup = 0x82,
        ReadSetup = 0x83,
        SendDesign = 0x84,
        ReadDesign = 0x85,
        PowerOff = 0x86,
        SwitchOff = 0x87,
        StartMarking = 0x88,
        StartSimulation = 0x89,
        GoToLocation = 0x8B,
        MoreDesignBytes = 0x8C,
        BatteryReading = 0x8D,
        DesignName = 0x8F,
        CounterValues = 0x90,
        MoveBoundary = 0x91,
    };

    static constexpr int PieceSize = 320;
    static const QByteArray& lastTerminator(); // "###"
    static const QByteArray& moreTerminator(); // "$$$"

    static QByteArray command(Code code) { return QByteArray(1, char(code)); }

    // A value as two little-endian bytes: negative values become 0 and only
    // the low 16 bits travel.
    static QByteArray make_point(int value);
    // A byte read as a signed char, back to 0..255.
    static int getcharcode(int ccode);
    // value x 10 truncated toward zero. A product a hair below a whole
    // number (2.3 x 10 = 22.999...) counts as that number: the user typed
    // 2.3, not 2.2999.
    static int tenths(double value);
    // A real value truncated toward zero with the same tolerance.
    static int truncated(double value);

    // Takes the next piece off remainder: at most PieceSize bytes and "$$$"
    // when more follows, else all of it and "###". An empty remainder gives
    // a bare "###".
    static QByteArray takePiece(QByteArray& remainder);
};

#endif
