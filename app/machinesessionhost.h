#ifndef MACHINESESSIONHOST_H
#define MACHINESESSIONHOST_H

#include <QString>

class designobj;

// What the machine session asks of the window that shows it: the design on
// show, its undo history and file, and what the window shows of the link.
// The session decides; the window only does what it is told here.
class MachineSessionHost
{
public:
    // The design on show (the canvas's), or null.
    virtual designobj* designOnShow() const = 0;
    // The undo history of the design on show.
    virtual bool isDesignClean() const = 0;
    virtual void clearDesignHistory() = 0;
    virtual void markDesignUnsaved() = 0;
    // The design files: the guard before the design on show is replaced,
    // saving under its name, saving under a name asked for, a new design.
    virtual bool maySetAsideDesign() = 0;
    virtual bool savecurrentdesign() = 0;
    virtual bool savecurrentdialog() = 0;
    virtual void createnewdesign() = 0;
    // The blocks read into the design on show from the machine's bytes
    // join the canvas.
    virtual void showBlocksReadBack() = 0;
    // Reads a design file into the design on show; false when it could not.
    virtual bool readDesignFile(const QString& path) = 0;
    // A design read back becomes the one on show, with a fresh undo history.
    virtual void showreadbackdesign() = 0;
    virtual void repaintDesign() = 0;
    // The link's state on the tool bars and the canvas.
    virtual void showLinkState(bool up, int linkType) = 0;
    virtual void showSyncAction(bool shown) = 0;
    // Sync is offered again as the machine's copy or the history now say.
    virtual void showSyncState() = 0;
    virtual void showMachineClock(const QString& battery, const QString& machineTime, bool connected) = 0;
    virtual void showDisplayMode() = 0;
    // Tool bars, menu bar, side area and canvas take no input while locked.
    virtual void lockForMarking(bool locked) = 0;
    virtual void DisplayProgress(int value, bool istotal, QString heading) = 0;

protected:
    ~MachineSessionHost() = default;
};

#endif
