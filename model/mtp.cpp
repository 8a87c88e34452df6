#include "mtp.h"

#include "textpathitem.h"

mtp mtpFromBlock(textpathitem* block)
{
    mtp record;
    if (!block)
        return record;
    record.markingstring = block->MarkingString();
    record.commandstring = block->CommandString();
    record.fonttype = block->TypeOfFont();
    record.fontfile = block->FontFileName();
    record.spacing = block->Spacing();
    record.fontheight = block->FontHeight();
    record.fliptext = block->isFlipTextCurve();
    record.textoncircle = block->isCircularText();
    record.circlediameter = block->CircleDiameter();
    record.basepath = block->BaseCurve();
    record.percentage = block->CurvePercentage();
    record.autospacing = block->AutoAdjustSpacing();
    record.constwidth = block->isConstantWidth();
    record.widthscale = block->WidthScale();
    record.insertionpoint = block->InsertionPoint();
    record.centerpoint = block->CircleCenter();
    record.length = block->Length();
    record.angle = block->Angle();
    record.dotmarking = block->isDotMarking();
    record.originalheight = block->OriginalHeight();
    record.originalwidth = block->OriginalWidth();
    record.sizeofmatrix = block->DMXSize();
    record.matrixsizedescription = block->DMXSizeDescription();
    record.matrixsquare = block->isDMXSquareCode();
    record.qrsizecode = block->QRSize();
    record.qrerrorcode = block->QRERRORcode();
    record.dotspacing = block->DMXDotSpacing();
    record.qrsizedescription = block->QRSizeDescription();
    record.qrerrordescription = block->QRERRORDescription();
    record.autoaligncircular = block->isAutoAlignCircular();
    record.autoalignangle = block->AutoALignmentAngle();
    record.forcecode = block->ForceCode();
    record.fixedcenter = block->isFixedCenter();
    record.scanprefix = block->ScanPrefix();
    record.scansuffix = block->ScanSuffix();
    record.startchar = block->StartChar();
    record.charlength = block->CharLength();
    record.selectcondition = block->MatchCondition();
    record.matchstart = block->MatchStart();
    record.matchlen = block->MatchLen();
    record.matchstring = block->MatchString();
    record.populated = block->Populated();
    record.scancommandstring = block->ScanCommandString();
    record.csvcolumnno = block->CSVColumnNO();
    record.digits = block->Digits();
    record.maxdigits = block->IsMaxDigits();
    record.increment = block->Increment();
    record.currentvalue = block->CurrentValue();
    record.startvalue = block->StartValue();
    record.stopvalue = block->StopValue();
    record.typeofreset = block->TypeofReset();
    record.resettime = block->ResetTimeofDay();
    record.resetjulianday = block->ResetJulianDay();
    return record;
}

void registerMtpMetaType()
{
    static const int id = qRegisterMetaType<mtp>("mtp");
    Q_UNUSED(id)
}
