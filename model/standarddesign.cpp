/*
 * Hands the parent to QObject, which deletes the object with it.
 */
#include "standarddesign.h"

standarddesign::standarddesign(QObject* parent)
    : QObject(parent)
{
}

standarddesign::~standarddesign() = default;
