/*
 * Copies a text block's properties into a plain record, writes such a record back and compares two
 * records. A field added to the struct but not to the list below is ignored by all three. The list
 * order is also the order of calls on the block, from the marking string to the language number.
 * The block is used in place and stays the caller's.
 */
#include "mtp.h"

#include "textpathitem.h"

// Every field of the record: its name, the block's getter and its setter.
// Reading, writing and comparing all go through this one list.
#define MTP_FIELDS(X)                                                   \
    X(markingstring, MarkingString, SetMarkingString)                   \
    X(commandstring, CommandString, SetCommandString)                   \
    X(fonttype, TypeOfFont, SetTypeofFont)                              \
    X(fontfile, FontFileName, SetFontFile)                              \
    X(spacing, Spacing, SetSpacing)                                     \
    X(fontheight, FontHeight, SetFontHeight)                            \
    X(fliptext, isFlipTextCurve, SetFlipText)                           \
    X(textoncircle, isCircularText, SetCircularText)                    \
    X(circlediameter, CircleDiameter, SetCircleDiameter)                \
    X(basepath, BaseCurve, SetBaseCurve)                                \
    X(percentage, CurvePercentage, SetCurvePercentage)                  \
    X(autospacing, AutoAdjustSpacing, SetAutoAdjustSpacing)             \
    X(constwidth, isConstantWidth, SetConstantWidth)                    \
    X(widthscale, WidthScale, SetWidthScale)                            \
    X(insertionpoint, InsertionPoint, SetInsertPoint)                   \
    X(centerpoint, CircleCenter, SetCircleCenter)                       \
    X(length, Length, SetLength)                                        \
    X(angle, Angle, SetAngle)                                           \
    X(dotmarking, isDotMarking, SetDotMarking)                          \
    X(originalheight, OriginalHeight, SetOriginalHeight)                \
    X(originalwidth, OriginalWidth, SetOriginalWidth)                   \
    X(sizeofmatrix, DMXSize, SetDMXSize)                                \
    X(matrixsizedescription, DMXSizeDescription, SetDMXSizeDescription) \
    X(matrixsquare, isDMXSquareCode, SetDMXSquareCode)                  \
    X(qrsizecode, QRSize, SetQRSize)                                    \
    X(qrerrorcode, QRERRORcode, SetQRERRORcode)                         \
    X(dotspacing, DMXDotSpacing, SetDMXDotSpacing)                      \
    X(qrsizedescription, QRSizeDescription, SetQRSizeDescription)       \
    X(qrerrordescription, QRERRORDescription, SetQRERRORDescription)    \
    X(autoaligncircular, isAutoAlignCircular, SetAutoAlignCircular)     \
    X(autoalignangle, AutoALignmentAngle, SetAutoAlignmentAngle)        \
    X(forcecode, ForceCode, SetForceCode)                               \
    X(fixedcenter, isFixedCenter, SetFixedCenter)                       \
    X(scanprefix, ScanPrefix, SetScanPrefix)                            \
    X(scansuffix, ScanSuffix, SetScanSuffix)                            \
    X(startchar, StartChar, SetStartChar)                               \
    X(charlength, CharLength, SetCharLength)                            \
    X(selectcondition, MatchCondition, SetMatchCondition)               \
    X(matchstart, MatchStart, SetMatchStart)                            \
    X(matchlen, MatchLen, SetMatchLen)                                  \
    X(matchstring, MatchString, SetMatchString)                         \
    X(populated, Populated, SetPopulated)                               \
    X(scancommandstring, ScanCommandString, SetScanCommandString)       \
    X(csvcolumnno, CSVColumnNO, SetCSVColumnNo)                         \
    X(digits, Digits, SetDigits)                                        \
    X(maxdigits, IsMaxDigits, SetMaxDigits)                             \
    X(increment, Increment, SetIncrement)                               \
    X(currentvalue, CurrentValue, SetCurrentValue)                      \
    X(startvalue, StartValue, SetStartValue)                            \
    X(stopvalue, StopValue, SetStopValue)                               \
    X(typeofreset, TypeofReset, SetTypeofReset)                         \
    X(resettime, ResetTimeofDay, SetResetTimeofDay)                     \
    X(resetjulianday, ResetJulianDay, SetResetJulianDay)                \
    X(languagenumber, LanguageNumber, SetLanguageNumber)

// A null block gives the struct's own defaults, such as 0 for numbers, false for flags and an
// empty path, so the result alone doesn't tell a null block from one that holds these values.
mtp mtpFromBlock(textpathitem* block)
{
    mtp record;
    if (!block)
        return record;
// Turns X(spacing, Spacing, SetSpacing) into record.spacing = block->Spacing(). The setter's name
// goes unused here but must be accepted, since the list passes three arguments.
#define MTP_READ(field, get, set) record.field = block->get();
    MTP_FIELDS(MTP_READ)
#undef MTP_READ
    return record;
}

// Writes each listed field, changed or not; a null block is left alone. The setters run in list
// order, so where one setter changes a property further down the list, the record's value for that
// property is still set afterwards. Reordering the list can therefore change the outcome.
void mtpToBlock(const mtp& record, textpathitem* block)
{
    if (!block)
        return;
#define MTP_WRITE(field, get, set) block->set(record.field);
    MTP_FIELDS(MTP_WRITE)
#undef MTP_WRITE
}

bool operator==(const mtp& a, const mtp& b)
{
// Needs only == from a field's type. The return leaves the whole operator, not just the macro.
#define MTP_SAME(field, get, set) \
    if (!(a.field == b.field))    \
        return false;
    MTP_FIELDS(MTP_SAME)
#undef MTP_SAME
    return true;
}

bool operator!=(const mtp& a, const mtp& b) { return !(a == b); }

void registerMtpMetaType()
{
    // The initializer of a local static runs once, even when threads arrive together. String-based
    // connections look the type up by this name, so it must match the signature texts.
    static const int id = qRegisterMetaType<mtp>("mtp");
    Q_UNUSED(id)
}
