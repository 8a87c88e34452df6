/*
 * Defines the one variable that all readers of the size class share.
 */
#include "devicesize.h"

int gDeviceSize = 0;
