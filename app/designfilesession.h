#ifndef DESIGNFILESESSION_H
#define DESIGNFILESESSION_H

#include <QObject>
#include <QPointer>
#include <QString>

class Dialog;
class DesignOnShow;
class MachineSession;
class QUndoGroup;
class QWidget;
class SidePanelHost;
class designobj;
class mymainview;

// The design on show and its file: a new design, the design manager and
// opening, the question before a design is replaced, saving, saving under a
// name asked for, a design read back from the machine taking the canvas,
// and the question before the program closes.
//
// Nothing here is remembered beside the truth: "modified" is the design on
// show's clean state, a design's name is its file's name, and whether a
// design has a file is asked of the Designs folder.
class DesignFileSession : public QObject
{
    Q_OBJECT
public:
    // window parents the boxes and the design manager; the canvas view shows
    // the design, whose undo stack joins undoGroup; shown is the design on
    // show, written through it.
    DesignFileSession(QWidget* window, mymainview* view, QUndoGroup* undoGroup, DesignOnShow* shown,
                      MachineSession* machine, SidePanelHost* panels);

    // A new, untitled design in place of the one on show.
    void createnewdesign();
    // When the undo group is not clean the user is asked whether to save.
    // True: go on (clean, saved, or discarded on "No"); false: the design
    // stays (a closed box, or a save that failed).
    bool maySetAsideDesign();
    // Writes the design on show to its file; false when nothing was written
    // (the user was told why) or a design is being opened.
    bool savecurrentdesign();
    // Saves under the design's name, asking for one first when it has none;
    // false when the user gave no usable name, kept the existing file, or the
    // file could not be written.
    bool savecurrentdialog();
    // The Save action: saves, then says so.
    void save();
    // A design file to open, or "" to let the user choose in the design
    // manager. The current design is replaced only when the file was read.
    void opendesigns(QString path);
    // Asks before the program closes; true when it may.
    bool confirmQuit();

    // True from the moment an opened design takes the canvas until its
    // opening is done.
    bool isOpening() const;
    // The design manager while it runs (null otherwise).
    Dialog* designManager() const;

    // What a read back from the machine needs of the design on show: its
    // file read into it, its blocks joining the canvas, and it taking the
    // canvas with a fresh undo history.
    bool readDesignFile(const QString& path);
    void showBlocksReadBack();
    void showreadbackdesign();

private:
    bool writeCurrentDesign();
    // Gives a design read from path the name of its file; what the user is
    // to be told when the name stored inside differed (empty otherwise).
    QString nameDesignAfterFile(designobj* design, const QString& path);
    // The question, then (forgetOnMachine) the named design's file is told
    // the machine no longer holds it. False: the current design stays.
    bool setAsideCurrentDesign(bool forgetOnMachine);
    // Closes the design on show and shows this one in its place.
    void showDesign(designobj* design);
    // The design's blocks on the canvas, with a fresh undo history.
    void showOnCanvas(designobj* design);
    void sendOpenedDesign();
    void storeCurrentDesignName();
    void tell(const QString& text, bool critical);

    QWidget* window = nullptr;
    mymainview* view = nullptr;
    QUndoGroup* undogroup = nullptr;
    DesignOnShow* shown = nullptr;
    MachineSession* machine = nullptr;
    SidePanelHost* panels = nullptr;
    QPointer<Dialog> designmanager;
    // A design file is being read to open (the window meanwhile goes on).
    bool readingfile = false;
};

#endif
