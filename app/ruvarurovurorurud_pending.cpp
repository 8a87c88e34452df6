// Slots of the window whose work joins with the design files, the machine
// link and the property panels; they are connected already.

#include "ruvarurovurorurud.h"

#include <QBoxLayout>
#include <QScroller>
#include <QUndoGroup>
#include <QUndoStack>

#include "createmachinexml.h"
#include "designobj.h"
#include "globals.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "rapidscroll.h"
#include "softwaredefaults.h"

// Selection dispatch to the property panels.
// Design files.

// Connection and machine status.

// Reading back from the machine.
// Design files.

// A new, untitled design on show with a fresh undo stack.

// The machine-properties dialog.

// Sync, mark and simulate.
