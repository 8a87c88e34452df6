/*
 * Only forwards the parent; the values come from the header's initializers.
 */
#include "standardmach.h"

standardmach::standardmach(QObject* parent)
    : QObject(parent)
{
}

standardmach::~standardmach() = default;
