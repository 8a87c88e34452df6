/*
 * Registers the images resource from a function outside any namespace, as Qt's macro requires.
 */
#include "imageresources.h"

#include <QtGlobal>

void initImageResources() { Q_INIT_RESOURCE(images); }
