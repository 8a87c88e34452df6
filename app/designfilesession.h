#ifndef DESIGNFILESESSION_H
#define DESIGNFILESESSION_H

#include <QObject>
#include <QPointer>
#include <QString>

class Dialog;
class DesignOnShow;
class DesignReplacer;
class PortMasterAllPorts;
class QWidget;
class designobj;
class mymainview;

// The design files as the user works them: the design manager and opening,
// the Save action, and the question before the program closes. Replacing
// the design on show and saving under a name asked for are the replacer's.
//
// Nothing here is remembered beside the truth: "modified" is the design on
// show's clean state, a design's name is its file's name, and whether a
// design has a file is asked of the Designs folder.
class DesignFileSession : public QObject
{
    Q_OBJECT
public:
    // window parents the boxes and the design manager; the canvas view shows
    // the design; shown is the design on show, written through it; replacer
    // replaces it; port is the link (may be null), asked whether the machine
    // is connected or marking.
    DesignFileSession(QWidget* window, mymainview* view, DesignOnShow* shown, DesignReplacer* replacer,
                      PortMasterAllPorts* port);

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

signals:
    // A design opened while the machine takes opened designs (connected,
    // and this computer its regular one) is on show: it goes to the
    // machine now.
    void openedForMachine();

private:
    bool isMarking() const;
    bool sendsOpenedDesigns() const;
    // Gives a design read from path the name of its file; what the user is
    // to be told when the name stored inside differed (empty otherwise).
    QString nameDesignAfterFile(designobj* design, const QString& path);
    // The question, then (forgetOnMachine) the named design's file is told
    // the machine no longer holds it. False: the current design stays.
    bool setAsideCurrentDesign(bool forgetOnMachine);
    void tell(const QString& text, bool critical);

    QWidget* window = nullptr;
    mymainview* view = nullptr;
    DesignOnShow* shown = nullptr;
    DesignReplacer* replacer = nullptr;
    QPointer<PortMasterAllPorts> port;
    QPointer<Dialog> designmanager;
    // A design file is being read to open (the window meanwhile goes on).
    bool readingfile = false;
};

#endif
