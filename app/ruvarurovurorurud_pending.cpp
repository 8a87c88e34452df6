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
void RuvarUrovUrorurud::on_noitemselected() {}
void RuvarUrovUrorurud::on_singleitemselected() {}
void RuvarUrovUrorurud::on_multipleitemselected() {}
void RuvarUrovUrorurud::updatevalues(baseblockentity*, bool) {}
void RuvarUrovUrorurud::ShowBlockProperties(int) {}
void RuvarUrovUrorurud::on_actionProperties_triggered() {}

// Design files.
bool RuvarUrovUrorurud::maySetAsideDesign() { return true; }
bool RuvarUrovUrorurud::savecurrentdesign() { return false; }
void RuvarUrovUrorurud::on_actionOpen_Design_triggered() {}
void RuvarUrovUrorurud::on_actionSave_Design_triggered() {}
void RuvarUrovUrorurud::cleanchanged(bool) {}
void RuvarUrovUrorurud::on_actionQuit_triggered() { close(); }

// A new, untitled design on show with a fresh undo stack.
void RuvarUrovUrorurud::createnewdesign()
{
    view->mainscene->clearSelection();
    view->removeundostack();
    view->currentdesign = nullptr;
    delete gDesign;
    gDesign = new designobj;
    gDesign->SetDesignDefaults();
    view->currentdesign = gDesign;
    view->mainscene->designname = gDesign->DesignName();
    view->mainscene->update();
    view->initialiseundostack();
    undogroup->addStack(view->undostack);
    undogroup->setActiveStack(view->undostack);
    if (gSoftDefaults) {
        gSoftDefaults->CurrentDesign = gDesign->DesignName();
        createmachinexml writer;
        writer.CreateSoftPrefXML(gSoftDefaults);
    }
    if (sidearea) {
        sidearea->hide();
        QScroller::ungrabGesture(sidearea);
        sidelayout->removeWidget(sidearea);
        delete sidearea;
        sidearea = nullptr;
    }
}

// The machine-properties dialog.
void RuvarUrovUrorurud::invokeproperties() {}

// Sync, mark and simulate.
void RuvarUrovUrorurud::on_actionSync_triggered() {}
void RuvarUrovUrorurud::on_actionMark_Design_triggered() {}
void RuvarUrovUrorurud::on_actionSimulate_Design_triggered() {}
void RuvarUrovUrorurud::showmarkinginprogress() {}
void RuvarUrovUrorurud::DisplayProgress(int, bool, QString) {}
void RuvarUrovUrorurud::FaultDetected(bool) {}
void RuvarUrovUrorurud::MarkingStatus(bool) {}
void RuvarUrovUrorurud::DesignSentSuccessful() {}
void RuvarUrovUrorurud::clearPendingMachineActions() {}
