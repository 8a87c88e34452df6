// The main window's design files: its slots forward to the design file
// session and the replacer.

#include "ruvarurovurorurud.h"

#include <QCloseEvent>

#include "designfilesession.h"
#include "designonshow.h"
#include "designreplacer.h"
#include "machinesession.h"
#include "ui_ruvarurovurorurud.h"

Dialog* RuvarUrovUrorurud::designManager() const { return files->designManager(); }
bool RuvarUrovUrorurud::isSaveAllowed() const { return !files->isOpening(); }
void RuvarUrovUrorurud::createnewdesign() { replacer->showNewDesign(); }
bool RuvarUrovUrorurud::maySetAsideDesign() { return replacer->maySetAside(); }
bool RuvarUrovUrorurud::savecurrentdesign() { return shown->save(); }
bool RuvarUrovUrorurud::savecurrentdialog() { return replacer->saveWithName(); }
void RuvarUrovUrorurud::opendesigns(QString path) { files->opendesigns(path); }
void RuvarUrovUrorurud::on_actionOpen_Design_triggered() { files->opendesigns(QString()); }

void RuvarUrovUrorurud::on_actionSave_Design_triggered()
{
    files->save();
    update();
}

void RuvarUrovUrorurud::cleanchanged(bool clean) { ui->actionSave_Design->setEnabled(!clean); }

// Quit asks once, in the close event.
void RuvarUrovUrorurud::on_actionQuit_triggered() { close(); }

void RuvarUrovUrorurud::closeEvent(QCloseEvent* event)
{
    // The machine has been quiet past the short quiet time as it marks:
    // the user may leave it, as the locked window offers.
    if (!session->mayLeaveQuietMarking()) {
        event->ignore();
        return;
    }
    if (files->confirmQuit())
        event->accept();
    else
        event->ignore();
}
