#ifndef DESIGNSTREAMLAYOUT_H
#define DESIGNSTREAMLAYOUT_H

#include <QByteArray>
#include <QString>

// Where things sit in the design byte stream and how its text fields are
// written. The writer and the reader both take their positions from here,
// so the two cannot drift apart.
class DesignStreamLayout
{
public:
    // Stream header: positions from the first byte of the stream.
    static constexpr int NameAt = 2;
    static constexpr int NameWidth = 40;
    static constexpr int StartYearAt = 42;
    static constexpr int StartOfDayAt = 43;
    static constexpr int Shift1TimeAt = 45;
    static constexpr int ShiftHoursAt = 47; // three hour/minute pairs
    static constexpr int BarcodePrinterFlagAt = 53;
    static constexpr int ShiftCodesAt = 54; // three 2-byte codes
    static constexpr int MonthCodesAt = 60;
    static constexpr int MonthCodesSent = 12;
    static constexpr int YearCodesAt = 84;
    static constexpr int YearCodesSent = 8;
    static constexpr int DateCodesAt = 100;
    static constexpr int DateCodesSent = 31;
    static constexpr int DayCodesAt = 162;
    static constexpr int DayCodesSent = 7;
    static constexpr int BlockCountAt = 176;
    static constexpr int OffsetTableAt = 177;
    // Record offsets count from the block-count byte; the count is a signed
    // byte on the machine.
    static constexpr int MaximumBlocks = 127;
    static constexpr int MaximumLength = 0xFFFF;

    // Record kinds and sizes.
    enum Kind { MachineFontText = 1, Outline = 2, Point = 3, StartSwitch = 4, GlyphText = 5 };
    static constexpr int TextRecordSize = 141;
    static constexpr int TextFieldAt = 2;
    static constexpr int TextFieldWidth = 101;
    static constexpr int TextFieldCharacters = 100;
    static constexpr int CounterValueAt = 113; // u32, little-endian
    static constexpr int GlyphLengthAt = 141;
    static constexpr int GlyphDefinitionsAt = 143;
    static constexpr int OutlineHeaderSize = 55;
    static constexpr int OutlineNameWidth = 40;
    static constexpr int OutlineFlagAt = 41;
    static constexpr int OutlinePointLengthAt = 52;
    static constexpr int OutlineForceAt = 54;
    static constexpr int SymbolOutlineFlag = 3;
    static constexpr int PointRecordSize = 5;
    // Glyph definitions: every text carries the ten digits after its own
    // characters, for the counter.
    static constexpr int DigitGlyphs = 10;
    static constexpr int GlyphIndexEntrySize = 3;

    // One byte per character, Latin-1, "?" for a character Latin-1 lacks,
    // cut or padded with spaces to width bytes: every field keeps its width
    // whatever the text holds.
    static QByteArray latin1Field(const QString& text, int width);
    // The same without padding, cut to at most characters characters.
    static QByteArray latin1Text(const QString& text, int characters);
    // A code of the header: one character goes as a space and it, an empty
    // one as two spaces; longer ones as the first and the second character
    // (shift codes) or the first and the last (code tables).
    static QByteArray codePair(const QString& code, bool firstAndLast);
    // Bytes of a fixed field back to text: up to the first zero byte,
    // Latin-1, whitespace trimmed.
    static QString fieldText(const QByteArray& field);
    // An angle in degrees brought into [0, 360).
    static double normalisedAngle(double degrees);
    // The angle field: the angle in whole tenths of a degree, 0 to 3599. The
    // turn is wrapped after the tenths are taken, so an angle a hair below a
    // whole turn (-1e-9, 359.99999999) goes as 0, never as 3600.
    static int angleTenths(double degrees);
};

#endif
