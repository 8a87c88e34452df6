#ifndef DESIGNREPLACER_H
#define DESIGNREPLACER_H

#include <QObject>
#include <QString>

class DesignOnShow;
class QWidget;
class SidePanelHost;
class designobj;
class mymainview;

// Replacing the design on show, as both sessions do it: the question
// before a design with unsaved changes is set aside, saving under a name
// asked for, a new design, another design taking the canvas, and a design
// read back from the machine taking it. Neither session is reached from
// here: what follows for the machine follows the design on show's
// signals.
class DesignReplacer : public QObject
{
    Q_OBJECT
public:
    // window parents the boxes; the canvas view shows the design; panels
    // close with the design that goes.
    DesignReplacer(QWidget* window, mymainview* view, DesignOnShow* shown, SidePanelHost* panels);

    // When the design on show has unsaved changes the user is asked whether
    // to save. True: go on (clean, saved, or discarded on "No"); false: the
    // design stays (a closed box, or a save that failed).
    bool maySetAside();
    // Saves under the design's name, asking for one first when it has none;
    // false when the user gave no usable name, kept the existing file, or
    // the file could not be written.
    bool saveWithName();

    // A new, untitled design in place of the one on show.
    void showNewDesign();
    // Closes the design on show and shows this one in its place.
    void show(designobj* design);

    // What a read back from the machine needs of the design on show: its
    // file read into it, its blocks joining the canvas, and it taking the
    // canvas with a fresh undo history.
    bool readDesignFile(const QString& path);
    void showBlocksReadBack();
    void showReadBack();

private:
    bool writeCurrentDesign();
    void storeCurrentDesignName();
    void tell(const QString& text, bool critical);

    QWidget* window = nullptr;
    mymainview* view = nullptr;
    DesignOnShow* shown = nullptr;
    SidePanelHost* panels = nullptr;
};

#endif
