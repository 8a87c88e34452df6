#ifndef DEVICESIZE_H
#define DEVICESIZE_H

// The size class of the screen the program runs on, 1 (smallest) to 8. The
// main window sets it when it picks a style sheet for the screen; widgets
// that size themselves by it (the on/off switch) read it. 0 until then.
extern int gDeviceSize;

#endif
