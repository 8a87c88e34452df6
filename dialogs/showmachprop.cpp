#include "showmachprop.h"
#include "ui_showmachprop.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QScroller>
#include <QTimer>

#include "accessiblenaming.h"
#include "growtocontents.h"
#include "imageresources.h"
#include "machprop.h"
#include "messagebox.h"
#include "portmasterallports.h"
#include "retryloop.h"

showmachprop::showmachprop(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::showmachprop)
{
    initImageResources();
    ui->setupUi(this);
}

showmachprop::~showmachprop() { delete ui; }

void showmachprop::loadproperties(PortMasterAllPorts* linkPort, designobj* design)
{
    port = linkPort;
    page = new machprop(linkPort, design, this);
    ui->scr_prop->setWidget(page);
    QScroller::grabGesture(ui->scr_prop, QScroller::LeftMouseButtonGesture);
    page->installEventFilter(this);
    accessiblenaming::nameByLabels(page);
    fitPage();
}

// The page is as wide as the scroll area (it scrolls only up and down): the
// area is made as wide and as tall as the page asks for in the current
// language and size (its layout's size hint: the style sheet's minimum
// widths would let it squeeze buttons and lists below their texts), within
// the screen; the page scrolls only where the screen is too small. Combo
// boxes are made wide enough for their longest entry.
void showmachprop::fitPage()
{
    if (!page || !page->layout())
        return;
    page->ensurePolished();
    for (QComboBox* combo : page->findChildren<QComboBox*>())
        fitComboToItems(combo);
    fitMultiLineButtons(page);
    // Half a line between a label and its field, whatever the text size.
    const int gap = page->fontMetrics().height() / 2;
    for (QGridLayout* grid : page->findChildren<QGridLayout*>())
        if (grid->horizontalSpacing() != gap)
            grid->setHorizontalSpacing(gap);
    const QSize wanted = page->layout()->sizeHint();
    const int frame = 2 * ui->scr_prop->frameWidth();
    int width = wanted.width() + ui->scr_prop->verticalScrollBar()->sizeHint().width() + frame;
    int height = wanted.height() + frame;
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        const QMargins margins = layout()->contentsMargins();
        const int rest = margins.top() + margins.bottom() + layout()->spacing() + ui->btn_close->sizeHint().height();
        width = qMin(width, room.width() * 9 / 10);
        height = qMin(height, room.height() * 85 / 100 - rest);
    }
    ui->scr_prop->setMinimumSize(width, qMax(0, height));
    keepOnScreen();
}

// A dialog that grew (the advanced frame opened) is moved up or left as far
// as it must to stay on the screen.
void showmachprop::keepOnScreen()
{
    const QScreen* shown = screen();
    if (!isVisible() || !shown)
        return;
    layout()->activate();
    const QRect room = shown->availableGeometry();
    QRect placed = frameGeometry();
    if (placed.bottom() > room.bottom())
        placed.moveBottom(room.bottom());
    if (placed.right() > room.right())
        placed.moveRight(room.right());
    placed.moveTopLeft(QPoint(qMax(room.left(), placed.left()), qMax(room.top(), placed.top())));
    if (placed.topLeft() != frameGeometry().topLeft())
        move(placed.topLeft());
}

void showmachprop::showEvent(QShowEvent* event)
{
    // The size sheet may have changed since the page was built.
    if (page && page->layout())
        page->layout()->invalidate();
    fitPage();
    QDialog::showEvent(event);
}

// The page asks for another size when its advanced frame opens or closes.
bool showmachprop::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == page && event->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, &showmachprop::fitPage);
    return QDialog::eventFilter(watched, event);
}

machprop* showmachprop::panel() const { return page.data(); }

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

void showmachprop::on_btn_close_clicked() { closeWithSetup(QDialog::Accepted); }

void showmachprop::reject() { closeWithSetup(QDialog::Rejected); }

void showmachprop::informUser(const QString& text)
{
    messagebox::tell(this, QMessageBox::Information, text, QString(), messagebox::OkButton::NotDefault);
}

void showmachprop::closeWithSetup(int result)
{
    // A second request while the record is being sent waits for the first.
    if (closing)
        return;
    if (!port || !port->initialised() || port->lockedtoother()) {
        QDialog::done(result);
        return;
    }
    if (port->markinginprogress()) {
        informUser(tr("Marking in Progress. Please wait."));
        return;
    }
    closing = true;
    closeresult = result;
    // The page takes no edits while the record waits for the link: what the
    // machine gets is what the files hold.
    ui->scr_prop->setEnabled(false);
    ui->btn_close->setEnabled(false);
    // One try now; a refused one is tried again after a pause, so the
    // dialog's own loop reads the reply that frees a busy link meanwhile.
    if (!setupretry) {
        setupretry = new RetryLoop(RetryPauseMs, SendTries, this);
        setupretry->setObjectName(QStringLiteral("setupretrytimer"));
        connect(setupretry, &RetryLoop::succeeded, this, [this] { setupDone(true); });
        connect(setupretry, &RetryLoop::gaveUp, this, [this] { setupDone(false); });
    }
    setupretry->start([this] { return port && port->sendmachinesetup(); });
}

void showmachprop::setupDone(bool sent)
{
    ui->scr_prop->setEnabled(true);
    ui->btn_close->setEnabled(true);
    if (!sent)
        informUser(tr("Problem in sending the machine setup."));
    closing = false;
    QDialog::done(closeresult);
}
