#ifndef SIDEPANELHOST_H
#define SIDEPANELHOST_H

#include <QModelIndex>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class DesignOnShow;
class QWidget;
class baseblockentity;
class mylistofblocks;
class mymainview;
class nongraphicentity;
class rapidscroll;

// What the main window's side area shows for the design on show: the panel
// of the block chosen on the canvas, in the block list or by a panel's
// Prev./Next, the block list itself, and which block is chosen. The side
// area (the scroll area the panel sits in) is the window's: the host asks
// for it through the window's hooks and never keeps it.
class SidePanelHost : public QObject
{
    Q_OBJECT
public:
    // The panels that other parts of the program provide.
    enum class OtherPanel { Point, Logo, BarcodePrinter, Jog };

    // The window's actions the host enables with the selection.
    struct Actions
    {
        QAction* erase = nullptr;
        QAction* eraseAlso = nullptr;
        QAction* jog = nullptr;
        QAction* blockList = nullptr;
    };
    // The window's side area and the state of the link.
    struct Hooks
    {
        // The side area, or null while there is none.
        std::function<rapidscroll*()> area;
        // Makes the side area when there is none and shows it.
        std::function<rapidscroll*()> showArea;
        // Takes the side area away (the panel goes first).
        std::function<void()> removeArea;
        std::function<bool()> machineConnected;
    };

    // shown is the design on show, whose blocks the panels edit.
    SidePanelHost(QWidget* window, mymainview* view, DesignOnShow* shown, const Actions& actions, const Hooks& hooks);

    // The panel the side area shows now, or null.
    QWidget* currentPanel() const;
    mylistofblocks* blockList() const { return listofblocks; }
    baseblockentity* selectedBlock() const { return selectedblock; }
    bool isJogActive() const { return jogflag; }
    void setJogActive(bool on) { jogflag = on; }
    // Whether the side area shows the block list now.
    bool showsList() const;

    // The point, logo, barcode-printer and jog panels, each for its block;
    // null for a block of another kind.
    QWidget* makeOtherPanel(OtherPanel kind, baseblockentity* block);
    // Puts a new panel into the side area (made when there is none), wired
    // to ShowBlockProperties when it can navigate.
    void showPanel(QWidget* panel);
    // Takes the panel out of the side area; it goes once its handler has
    // returned.
    void dropPanel();
    // The side area goes and the block list is no longer asked for.
    void closeArea();
    // The jog panel for the chosen block, else for the one block selected
    // on the canvas; nothing when there is no such block.
    void showJogPanel();

public slots:
    // Selection on the canvas.
    void noSelection();
    void singleSelection();
    void selectionSettled();
    // The panel of the block at this place in the marking order.
    void ShowBlockProperties(int page);
    // The canvas changed a block: its open panel shows the new values.
    void updatevalues(baseblockentity* block, bool value);
    // Asks, then erases the chosen block (off the canvas) or the blocks
    // selected on the canvas.
    void eraseChosen();
    // The block list in the side area, following the design on show.
    void showList();
    void listclicked(QModelIndex index);
    void listitemdropped(int from, int to);
    // The editor made, removed or brought back a block: the design's
    // marking order follows, and the block list with it. A block brought
    // back at place < 0 goes to the end.
    void blockCreated(baseblockentity* block);
    void blockRemoved(baseblockentity* block);
    void blockRestored(int place, baseblockentity* block);

private:
    void selectlistrow(int row);

    QWidget* window = nullptr;
    mymainview* view = nullptr;
    DesignOnShow* shown = nullptr;
    Actions actions;
    Hooks hooks;
    QPointer<mylistofblocks> listofblocks;
    QPointer<baseblockentity> selectedblock;
    QPointer<nongraphicentity> selectednongraphblock;
    // A block was chosen in the list or by Prev./Next rather than on the
    // canvas.
    bool blockselected = false;
    bool blocklistflag = false;
    bool jogflag = false;
};

#endif
