#include "showmachprop.h"
#include "ui_showmachprop.h"

#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QMessageBox>
#include <QScroller>
#include <QTimer>

#include "growtocontents.h"
#include "imageresources.h"
#include "machprop.h"
#include "portmasterallports.h"

showmachprop::showmachprop(QWidget* parent) : QDialog(parent), ui(new Ui::showmachprop)
{
    initImageResources();
    ui->setupUi(this);
}

showmachprop::~showmachprop()
{
    delete ui;
}

void showmachprop::loadproperties(PortMasterAllPorts* linkPort, designobj* design)
{
    port = linkPort;
    page = new machprop(linkPort, design, this);
    ui->scr_prop->setWidget(page);
    QScroller::grabGesture(ui->scr_prop, QScroller::LeftMouseButtonGesture);
    fitPageWidth();
}

// The page is as wide as the scroll area (it scrolls only up and down): the
// area is made as wide as the page asks for (its layout's size hint: the
// style sheet's minimum widths would let it squeeze buttons and lists
// below their texts), for the longest label in the current
// language and size, within the screen.
void showmachprop::fitPageWidth()
{
    if (!page || !page->layout())
        return;
    page->ensurePolished();
    for (QComboBox* combo : page->findChildren<QComboBox*>())
        fitComboToItems(combo);
    page->layout()->invalidate();
    int needed = page->layout()->sizeHint().width() + ui->scr_prop->verticalScrollBar()->sizeHint().width()
                 + 2 * ui->scr_prop->frameWidth();
    if (const QScreen* shown = screen())
        needed = qMin(needed, shown->availableGeometry().width() * 9 / 10);
    ui->scr_prop->setMinimumWidth(needed);
}

void showmachprop::showEvent(QShowEvent* event)
{
    // The size sheet may have changed since the page was built.
    fitPageWidth();
    QDialog::showEvent(event);
}

machprop* showmachprop::panel() const
{
    return page.data();
}

void showmachprop::keyPressEvent(QKeyEvent* event)
{
    // Finishing an entry with Return must not close the dialog or press a
    // button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showmachprop::on_btn_close_clicked()
{
    closeWithSetup(QDialog::Accepted);
}

void showmachprop::reject()
{
    closeWithSetup(QDialog::Rejected);
}

void showmachprop::closeWithSetup(int result)
{
    // A second request while the record is being sent waits for the first.
    if (closing)
        return;
    closing = true;
    if (port && port->initialised && !port->lockedtoother) {
        if (port->markinginprogress) {
            QMessageBox box(this);
            box.setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
            box.setIcon(QMessageBox::Information);
            box.setText(tr("Marking in Progress. Please wait."));
            box.setStandardButtons(QMessageBox::Ok);
            box.exec();
            closing = false;
            return;
        }
        if (!sendSetupWithRetries()) {
            QMessageBox box(this);
            box.setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
            box.setIcon(QMessageBox::Information);
            box.setText(tr("Problem in sending the machine setup."));
            box.setStandardButtons(QMessageBox::Ok);
            box.exec();
        }
    }
    closing = false;
    QDialog::done(result);
}

bool showmachprop::sendSetupWithRetries()
{
    // The page takes no edits while the record waits for the link: what the
    // machine gets is what the files hold.
    ui->scr_prop->setEnabled(false);
    ui->btn_close->setEnabled(false);
    bool sent = false;
    for (int attempt = 0; attempt < SendTries && port && !sent; ++attempt) {
        sent = port->sendmachinesetup();
        if (!sent)
            pause(RetryPauseMs);
    }
    ui->scr_prop->setEnabled(true);
    ui->btn_close->setEnabled(true);
    return sent;
}

void showmachprop::pause(int milliseconds)
{
    // The event loop keeps running, so the reply that frees a busy link is
    // read meanwhile; the dialog stays modal.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
