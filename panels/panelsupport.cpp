/*
 * Prepares a panel's length boxes from the global preferences and its Prev. and Next buttons from
 * the design's block list.
 */
#include "panelsupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDoubleSpinBox>

#include "baseblockentity.h"
#include "designobj.h"
#include "globals.h"
#include "softwaredefaults.h"

namespace panelsupport {

double unitFactor() { return gSoftDefaults && gSoftDefaults->Unit ? 25.4 : 1.0; }

void setLengthUnit(const QList<QDoubleSpinBox*>& boxes, double unitfactor)
{
    // The exact comparison works because unitFactor() returns the literal 1.0 for millimetres.
    const bool inch = unitfactor != 1.0;
    for (QDoubleSpinBox* box : boxes) {
        if (inch) {
            box->setSuffix(QCoreApplication::translate("panelsupport", " inch"));
            box->setDecimals(4);
        } else {
            box->setSuffix(QCoreApplication::translate("panelsupport", " mm"));
        }
    }
}

void setPositionStep(const QList<QDoubleSpinBox*>& boxes)
{
    if (!gSoftDefaults)
        return;
    for (QDoubleSpinBox* box : boxes)
        box->setSingleStep(gSoftDefaults->xyzloc);
}

int placeInList(designobj* design, const baseblockentity* block, QAbstractButton* previous, QAbstractButton* next)
{
    // Disabled first, so the early returns leave neither button usable.
    previous->setEnabled(false);
    next->setEnabled(false);
    if (!design || !block)
        return -1;
    const QList<baseblockentity*>& blocks = design->blocks();
    // The cast just fits the list's element type; the block is not changed.
    const int place = blocks.indexOf(const_cast<baseblockentity*>(block));
    if (place < 0)
        return -1;
    // Of three blocks, place 0 enables Next alone, place 1 both and place 2 Prev. alone.
    previous->setEnabled(place > 0);
    next->setEnabled(place < blocks.size() - 1);
    return place;
}

}
