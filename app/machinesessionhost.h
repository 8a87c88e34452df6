#ifndef MACHINESESSIONHOST_H
#define MACHINESESSIONHOST_H

#include <QString>

#include "linktype.h"

// What the machine session asks of the window that shows it: what the
// window shows of the link and of the machine. The design on show the
// session reaches directly (DesignOnShow, and DesignReplacer to replace
// it): what shows whether the machine holds the design follows
// DesignOnShow::changed. The session decides; the window only does what it
// is told here.
class MachineSessionHost
{
public:
    virtual void repaintDesign() = 0;
    // The link's state on the tool bars and the canvas.
    virtual void showLinkState(bool up, LinkType linkType) = 0;
    virtual void showSyncAction(bool shown) = 0;
    virtual void showMachineClock(const QString& battery, const QString& machineTime, bool connected) = 0;
    virtual void showDisplayMode() = 0;
    // Tool bars, menu bar, side area and canvas take no input while locked.
    virtual void lockForMarking(bool locked) = 0;
    virtual void DisplayProgress(int value, bool istotal, QString heading) = 0;

protected:
    ~MachineSessionHost() = default;
};

#endif
