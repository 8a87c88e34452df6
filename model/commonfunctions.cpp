#include "commonfunctions.h"

bool CommonFunctions::isGraphicType(int type)
{
    return type >= 0 && type <= 17 && ((GraphicTypeMask >> type) & 1);
}

QString CommonFunctions::defaultListName(int type)
{
    switch (type) {
    case PolyLine: return QStringLiteral("PolyLine Block");
    case Curve: return QStringLiteral("PolyCurve Block");
    case Rectangle: return QStringLiteral("Rectangle Block");
    case Circle: return QStringLiteral("Circle Block");
    case Ellipse: return QStringLiteral("Ellipse Block");
    case Polygon: return QStringLiteral("Polygon Block");
    case Arc: return QStringLiteral("Arc Block");
    case Hatch: return QStringLiteral("Hatch Block");
    case Vector: return QStringLiteral("PLT File Block");
    case Text: return QStringLiteral("Text Block");
    case Timer: return QStringLiteral("Timer Block");
    case Point: return QStringLiteral("Blank Pt Block");
    case StartSwitch: return QStringLiteral("Pause for Pressing Start");
    case BarPrinter: return QStringLiteral("BarCode Prn Block");
    case Line: return QStringLiteral("Line Block");
    case SerialOutput: return QStringLiteral("Serial O/P Block");
    default: return QString();
    }
}
