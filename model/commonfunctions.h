#ifndef COMMONFUNCTIONS_H
#define COMMONFUNCTIONS_H

#include <QObject>

// Stateless helper built on the caller's stack. It also declares the block
// type enumeration that every block carries.
class CommonFunctions
{
    Q_GADGET
public:
    // A fixed underlying type: numbers read from files outside 0-20 stay valid
    // values that every predicate answers false for.
    enum entities : int {
        PolyLine = 0,
        Curve = 1,
        Rectangle = 2,
        Circle = 3,
        Ellipse = 4,
        Polygon = 5,
        Arc = 6,
        Unset = 7,
        Hatch = 8,
        Vector = 9,
        Text = 10,
        Timer = 11,
        Point = 12,
        StartSwitch = 13,
        Bitmap = 14,
        BarPrinter = 15,
        Group = 16,
        Line = 17,
        Scale = 18,
        Table = 19,
        SerialOutput = 20
    };
    Q_ENUM(entities)

    // Graphic types are 0-6, 8, 9, 10 and 17: bit v of this mask, v <= 17.
    static constexpr int GraphicTypeMask = 0x2077F;
    static bool isGraphicType(int type);
    // The name a block of this type gets in the block list; empty when the
    // type has none (7, 14, 16, 18, 19 and unknown numbers).
    static QString defaultListName(int type);
};

#endif
