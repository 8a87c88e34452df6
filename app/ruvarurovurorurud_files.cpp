// The main window's design files: its slots forward to the design file
// session.

#include "ruvarurovurorurud.h"

#include <QCloseEvent>

#include "designfilesession.h"
#include "machinesession.h"
#include "ui_ruvarurovurorurud.h"

Dialog* RuvarUrovUrorurud::designManager() const { return files->designManager(); }
bool RuvarUrovUrorurud::isSaveAllowed() const { return !files->isOpening(); }
void RuvarUrovUrorurud::createnewdesign() { files->createnewdesign(); }
bool RuvarUrovUrorurud::maySetAsideDesign() { return files->maySetAsideDesign(); }
bool RuvarUrovUrorurud::savecurrentdesign() { return files->savecurrentdesign(); }
bool RuvarUrovUrorurud::savecurrentdialog() { return files->savecurrentdialog(); }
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
