/*
 * Fills InputNum with null strings, so indexes 0 to 14 exist from the start.
 */
#include "softwaredefaults.h"

softwaredefaults::softwaredefaults(QObject* parent)
    : QObject(parent)
{
    for (int i = 0; i < InputNumCount; ++i)
        InputNum << QString();
}

softwaredefaults::~softwaredefaults() = default;
