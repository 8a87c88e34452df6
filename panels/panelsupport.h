#ifndef PANELSUPPORT_H
#define PANELSUPPORT_H

#include <QList>

class QAbstractButton;
class QDoubleSpinBox;
class baseblockentity;
class designobj;

// What the block panels share: the unit of their length boxes, the
// position step, and the block's place in the marking order.
namespace panelsupport {

// 25.4 when the software preferences show inches, else 1.0.
double unitFactor();

// Suffix " inch" and 4 decimals, or suffix " mm".
void setLengthUnit(const QList<QDoubleSpinBox*>& boxes, double unitfactor);

// The software preferences' position step as the boxes' single step.
void setPositionStep(const QList<QDoubleSpinBox*>& boxes);

// The block's 0-based place in the design's list, -1 when it is not there;
// Prev. is enabled unless it is the first, Next unless it is the last
// (both disabled for a block not in the list).
int placeInList(designobj* design, const baseblockentity* block, QAbstractButton* previous, QAbstractButton* next);

}

#endif
