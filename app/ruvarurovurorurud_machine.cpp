// The main window's machine side: its slots forward to the machine session,
// and what the session asks the window to show is done here.
#include "ruvarurovurorurud.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <QToolBar>
#include <QUndoGroup>
#include <QUndoStack>

#include "canvashost.h"
#include "designeditor.h"
#include "designobj.h"
#include "designonshow.h"
#include "fileicon.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "progressbar.h"
#include "rapidscroll.h"
#include "ui_ruvarurovurorurud.h"

namespace {

// Callers pass a bare file name: "Connect.png" becomes ":/Calbruneth/Images/Connect.png" before
// toolbarIcon makes the icon from it. The name is read as Latin-1, one byte to a character, so a
// name with UTF-8 sequences would give the wrong path.
QIcon imageIcon(const char* name) { return toolbarIcon(QStringLiteral(":/Calbruneth/Images/") + QLatin1String(name)); }

} // namespace

// --- slots, forwarded ------------------------------------------------------------

void RuvarUrovUrorurud::on_actionConnect_Device_triggered() { session->connectOrDisconnect(); }
// Both connect actions run the same toggle, so it does not matter which one is on show;
// showLinkState picks the one that fits the link type.
void RuvarUrovUrorurud::on_actionUSBConnect_triggered() { session->connectOrDisconnect(); }
void RuvarUrovUrorurud::MachineStatusChanged() { session->linkStateChanged(); }
void RuvarUrovUrorurud::ConnectionAttemptFail() { session->connectionAttemptFailed(); }
void RuvarUrovUrorurud::LinkFailure(QString reason) { session->linkFailed(reason); }
void RuvarUrovUrorurud::SendBatreading(QString reading, QString machinetime)
{
    session->batteryRead(reading, machinetime);
}
void RuvarUrovUrorurud::MachineSettingsRead() { session->settingsRead(); }
void RuvarUrovUrorurud::MachineSetupSentCompleted() { session->setupSent(); }
void RuvarUrovUrorurud::on_actionSync_triggered() { session->sync(); }
void RuvarUrovUrorurud::on_actionMark_Design_triggered() { session->mark(); }
void RuvarUrovUrorurud::on_actionSimulate_Design_triggered() { session->simulate(); }
void RuvarUrovUrorurud::DesignSentSuccessful() { session->designSent(); }
void RuvarUrovUrorurud::MarkingStatus(bool value) { session->markingStatus(value); }
void RuvarUrovUrorurud::FaultDetected(bool isyaxis) { session->faultDetected(isyaxis); }
void RuvarUrovUrorurud::showmarkinginprogress() { session->showMarkingInProgress(); }
void RuvarUrovUrorurud::DesignBytesRecieved(QByteArray recdbytes) { session->designBytesReceived(recdbytes); }
void RuvarUrovUrorurud::DesignNameReceived(QByteArray recdbytes) { session->designNameReceived(recdbytes); }
void RuvarUrovUrorurud::CounterBytesReceived(QByteArray recdbytes) { session->counterBytesReceived(recdbytes); }
void RuvarUrovUrorurud::LogBytesRecieved(QByteArray recdbytes) { session->logBytesReceived(recdbytes); }
void RuvarUrovUrorurud::refreshalltextblocks() { session->refreshTextBlocks(); }
void RuvarUrovUrorurud::on_actionMachine_Properties_triggered() { session->openProperties(); }
void RuvarUrovUrorurud::invokeproperties() { session->invokeproperties(); }

// These queries keep no copy in the window: each answer is the session's at the moment of the
// call, so a caller should ask again after anything that may change it.
bool RuvarUrovUrorurud::isMarkPending() const { return session->isMarkPending(); }
bool RuvarUrovUrorurud::isSimulatePending() const { return session->isSimulatePending(); }
bool RuvarUrovUrorurud::isSyncOwed() const { return session->isSyncOwed(); }
bool RuvarUrovUrorurud::isLockedForMarking() const { return session->isLockedForMarking(); }
bool RuvarUrovUrorurud::areCountersUnknown() const { return session->areCountersUnknown(); }
bool RuvarUrovUrorurud::isConnecting() const { return session->isConnecting(); }
bool RuvarUrovUrorurud::isEmptyDesignOwed() const { return session->isEmptyDesignOwed(); }
showmachprop* RuvarUrovUrorurud::propertiesDialog() const { return session->propertiesDialog(); }
DesignResender* RuvarUrovUrorurud::designResender() { return session->designResender(); }

// --- what the session asks of the window ---------------------------------------

void RuvarUrovUrorurud::repaintDesign() { view->mainscene->update(); }

// Brings the scene, the connect actions and the design actions in line with the link. A link type
// other than Tcp or Serial leaves both connect actions as they were, while the rest still follows
// the up flag.
void RuvarUrovUrorurud::showLinkState(bool up, LinkType linkType)
{
    view->mainscene->isconnected = up;
    if (linkType == LinkType::Tcp) {
        ui->actionConnect_Device->setVisible(true);
        ui->actionConnect_Device->setIcon(imageIcon(up ? "Connect.png" : "Disconnect-Dark Green.png"));
        ui->actionUSBConnect->setVisible(false);
    } else if (linkType == LinkType::Serial) {
        ui->actionConnect_Device->setVisible(false);
        ui->actionUSBConnect->setVisible(true);
        ui->actionUSBConnect->setIcon(imageIcon(up ? "USB-green.png" : "USB-darkgreen.png"));
    }
    // Save and Sync take turns: with the link up Sync shows and Save is hidden, and with it down
    // the reverse.
    ui->actionSave_Design->setVisible(!up);
    ui->actionSync->setVisible(up);
    // Must come after Sync's visibility is set, because showSyncState returns early while the
    // action is hidden.
    showSyncState();
    if (!up)
        view->mainscene->batteryreading.clear();
    ui->actionSimulate_Design->setEnabled(up);
    ui->actionMark_Design->setEnabled(up);
}

// Showing Sync again also works out whether it is enabled, since that was not kept up while it was
// hidden.
void RuvarUrovUrorurud::showSyncAction(bool visible)
{
    ui->actionSync->setVisible(visible);
    showSyncState();
}

// Sync is offered while the design on show has changes, or the machine does
// not hold it as it is now (opened offline, or its transfer broke off).
// While Sync is hidden (no link, or another computer's machine) nothing is
// compared: it is when it shows again.
void RuvarUrovUrorurud::showSyncState()
{
    if (!ui->actionSync->isVisible())
        return;
    // Unsaved changes are enough on their own. A clean design the machine does not hold also
    // enables Sync; a clean design it holds, or a clean state with no design, disables it.
    ui->actionSync->setEnabled(!shown->isClean() || (shown->design() && !shown->held()));
}

// Writes the same connected flag on the scene as showLinkState, so the later of the two calls
// wins; the update then schedules a repaint with the new values.
void RuvarUrovUrorurud::showMachineClock(const QString& battery, const QString& machineTime, bool connected)
{
    view->mainscene->batteryreading = battery;
    view->mainscene->machinetime = machineTime;
    view->mainscene->isconnected = connected;
    view->mainscene->update();
}

void RuvarUrovUrorurud::showDisplayMode() { ChangeDisplayMode(); }

// Works both ways: true disables the side area, toolbars and menu bar and stops items being
// selectable, false gives them all back. Only a side area that exists now is reached; one made
// later for progress takes its state in DisplayProgress.
void RuvarUrovUrorurud::lockForMarking(bool locked)
{
    if (rapidscroll* area = centre->sideArea())
        area->setEnabled(!locked);
    ui->toolBar->setEnabled(!locked);
    ui->drawtoobar->setEnabled(!locked);
    view->makeallitemsSelectable(!locked);
    ui->menuBar->setEnabled(!locked);
}

// One call serves three steps, chosen by value and istotal. For example (200, true, heading) opens
// a form set up with 200, (50, false, heading) moves that form to 50, and (0, false, heading)
// takes the side area away.
void RuvarUrovUrorurud::DisplayProgress(int value, bool istotal, QString heading)
{
    // Tested before istotal, so zero or a negative value closes the area even when it comes as a
    // total.
    if (value <= 0) {
        removeSideArea();
        return;
    }
    if (!istotal) {
        rapidscroll* area = centre->sideArea();
        // The area may be missing or hold a property panel instead of the progress form; the step
        // is then dropped without touching what is there. The heading is not used for a step.
        if (auto* form = area ? qobject_cast<progressbar*>(area->widget()) : nullptr)
            form->Setvalueofprogress(value);
        return;
    }
    // Clears out a property panel or an earlier progress form first, by way of removeSideArea, so
    // that the panel host lets go of its panel before the new form goes in.
    removeSideArea();
    rapidscroll* area = centre->ensureSideArea();
    // A fresh area has missed any earlier lockForMarking call, so it takes the lock state from the
    // session here.
    area->setEnabled(!session->isLockedForMarking());
    auto* form = new progressbar;
    form->setObjectName(QStringLiteral("progressform"));
    form->initprogress(value, heading);
    area->setWidget(form);
    area->show();
}
