/*
 * Positions a block and the machine's head together from two coordinate boxes. populatevalues()
 * binds a block and shows its reference point; from then on typed values and arrow steps alike
 * arrive through the boxes' valueChanged slots, which move the block and send the head. The ready
 * flag keeps programmatic fills from being taken for edits. Head commands go through one pending
 * slot: trySend() offers it to the port, and a timer repeats a refused one until it is taken,
 * replaced or given up.
 */
#include "rapidjog.h"

#include <QDebug>
#include <QtGlobal>

#include <cmath>

#include "basegraphicentity.h"
#include "commonviewfunc.h"
#include "designeditor.h"
#include "designobj.h"
#include "globals.h"
#include "imageresources.h"
#include "linecurvepathitem.h"
#include "machinetype.h"
#include "panelslog.h"
#include "panelsupport.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "textpathitem.h"
#include "ui_rapidjog.h"

namespace {

// How often, and how long, a position the busy link refused is offered
// again: the machine answers a go-to within milliseconds.
constexpr int ResendIntervalMs = 20;
// 250 tries at 20 ms apart give a refused command about 5 seconds before it is dropped.
constexpr int ResendTries = 250;

// NaN and infinity become low, since NaN would slip through the comparisons of a plain bound. The
// inner qMax keeps the range valid when high lies below low: clamped(120, 0, 100) gives 100, and
// clamped(120, 0, -5) gives 0.
double clamped(double value, double low, double high)
{
    if (!std::isfinite(value))
        return low;
    return qBound(low, value, qMax(low, high));
}

}

rapidjog::rapidjog(QWidget* parent)
    : QWidget(parent)
{
    initImageResources();
    ui = new Ui::rapidjog;
    ui->setupUi(this);
    ui->btn_prev->setEnabled(false);
    ui->btn_next->setEnabled(false);
    ui->lbl_headlimit->hide();
    // The arrows carry pictures only: screen readers and tests find them by name.
    ui->btn_xplus->setAccessibleName(tr("Plus X"));
    ui->btn_xminus->setAccessibleName(tr("Minus X"));
    ui->btn_yplus->setAccessibleName(tr("Plus Y"));
    ui->btn_yminus->setAccessibleName(tr("Minus Y"));
    resendTimer.setInterval(ResendIntervalMs);
    connect(&resendTimer, &QTimer::timeout, this, &rapidjog::resendPending);
}

rapidjog::~rapidjog() { delete ui; }

void rapidjog::populatevalues(basegraphicentity* block, designobj* currentdesign)
{
    ready = false;
    unitfactor = 1.0;
    jogblock = block;
    design = currentdesign;
    if (gSoftDefaults && gSoftDefaults->Unit) {
        unitfactor = 25.4;
        for (QDoubleSpinBox* box : { ui->txt_x, ui->txt_y }) {
            box->setSuffix(tr(" inch"));
            box->setDecimals(4);
        }
        ui->opt_point1->setText(QStringLiteral("0.005 \""));
        ui->opt_one->setText(QStringLiteral("0.05 \""));
        ui->opt_ten->setText(QStringLiteral("0.5 \""));
    } else {
        for (QDoubleSpinBox* box : { ui->txt_x, ui->txt_y })
            box->setSuffix(tr(" mm"));
        ui->opt_point1->setText(tr("0.1 mm"));
        ui->opt_one->setText(tr("1 mm"));
        ui->opt_ten->setText(tr("10 mm"));
    }
    // The limits are held in the unit of the boxes, because the arrows compare them with box
    // values: a travel of 254 mm becomes 10 in inches. Without a machine both are 0. unitfactor
    // must be set before this.
    xlimit = (gMachine ? gMachine->XMax() : 0.0) / unitfactor;
    ylimit = (gMachine ? gMachine->YMax() : 0.0) / unitfactor;
    showposition();
    // showposition() raised ready again; it stays down until the step and the list place are set.
    ready = false;
    on_opt_one_clicked();

    index = panelsupport::placeInList(design, block, ui->btn_prev, ui->btn_next);
    ready = true;
}

// The point depends on the kind of block: the circle's centre for circular text with a fixed
// centre, the insertion point for other texts, vectors and points, and the bottom left for the
// rest. Showing and moving must both use it, otherwise a block would jump by the distance between
// two different points.
QPointF rapidjog::referencePoint() const
{
    basegraphicentity* block = jogblock.data();
    if (!block)
        return QPointF();
    if (auto* text = qobject_cast<textpathitem*>(block)) {
        if (text->isCircularText() && text->isFixedCenter())
            return text->CircleCenter();
        return text->InsertionPoint();
    }
    if (block->isVector() || block->isPoint())
        return block->InsertionPoint();
    return block->BottomLeft();
}

// The block moves by the step from the point the boxes show to the target.
void rapidjog::moveReferenceTo(const QPointF& target)
{
    basegraphicentity* block = jogblock.data();
    if (designeditor* editor = designeditor::of(block))
        editor->moveblock(block, referencePoint(), target);
}

// With ready down the setValue() calls do not come back as moves of the block. The slots that
// would send the head are muted too, so it is sent explicitly at the end. Leaves ready true, which
// a caller with more to set up has to undo.
void rapidjog::showposition()
{
    ready = false;
    if (jogblock) {
        const QPointF point = referencePoint();
        ui->txt_x->setValue(point.x() / (10.0 * unitfactor));
        ui->txt_y->setValue(point.y() / (10.0 * unitfactor));
    }
    ready = true;
    sendHeadToBoxes();
}

void rapidjog::applyposition()
{
    const double x = ui->txt_x->value();
    const double y = ui->txt_y->value();
    // The block receives the typed position unclamped; the clamping in sendHeadToBoxes() concerns
    // the head alone.
    moveReferenceTo(QPointF(x * 10.0 * unitfactor, y * 10.0 * unitfactor));
    sendHeadToBoxes();
}

// Works in millimetres and converts back just for the message. With a travel of 100 mm and 120
// typed in X, the head goes to 100 and the notice names that place. The exact comparison is sound
// because clamped() returns an in-range value unchanged.
void rapidjog::sendHeadToBoxes()
{
    const double wantedx = ui->txt_x->value() * unitfactor;
    const double wantedy = ui->txt_y->value() * unitfactor;
    const double xtravel = gMachine ? gMachine->XMax() : 0.0;
    const double ytravel = gMachine ? gMachine->YMax() : 0.0;
    const double x = clamped(wantedx, 0.0, xtravel);
    const double y = clamped(wantedy, 0.0, ytravel);
    if (x != wantedx || y != wantedy) {
        const QString suffix = ui->txt_x->suffix();
        showLimit(tr("The head stops at the end of its travel: X %1%3, Y %2%3.")
                      .arg(QString::number(x / unitfactor, 'f', ui->txt_x->decimals()))
                      .arg(QString::number(y / unitfactor, 'f', ui->txt_y->decimals()))
                      .arg(suffix));
    } else {
        showLimit(QString());
    }
    sendGoTo(x, y);
}

void rapidjog::showLimit(const QString& text)
{
    ui->lbl_headlimit->setText(text);
    ui->lbl_headlimit->setVisible(!text.isEmpty());
}

// The travel is turned into scene units first, so 100 mm bounds at 1000. An outline from -50 with
// width 200 then runs from 0 to 150. Five corners are written, the first repeated to close the
// rectangle; ten coordinates of two bytes, the command byte and the three closing characters make
// up the 24 bytes.
QByteArray rapidjog::boundaryFrame(const QRectF& outline, double xTravel, double yTravel)
{
    const double xmax = qMax(0.0, xTravel) * 10.0;
    const double ymax = qMax(0.0, yTravel) * 10.0;
    const double left = clamped(outline.left(), 0.0, xmax);
    const double right = clamped(outline.left() + outline.width(), 0.0, xmax);
    const double top = clamped(outline.top(), 0.0, ymax);
    const double bottom = clamped(outline.top() + outline.height(), 0.0, ymax);
    commonviewfunc coder;
    QByteArray frame(1, char(0x91));
    const QPointF corners[] = { { left, top }, { right, top }, { right, bottom }, { left, bottom }, { left, top } };
    for (const QPointF& corner : corners)
        frame += coder.make_point(corner.x()) + coder.make_point(corner.y());
    frame += "###";
    return frame;
}

void rapidjog::on_btn_moveboundry_clicked()
{
    basegraphicentity* block = jogblock.data();
    if (!block)
        return;
    // Mapping the path to the scene before taking its bounds includes the block's rotation and
    // position, so the traced rectangle is upright in scene axes.
    const QRectF outline = block->mapToScene(block->path()).boundingRect();
    const double xtravel = gMachine ? gMachine->XMax() : 0.0;
    const double ytravel = gMachine ? gMachine->YMax() : 0.0;
    const QRectF travel(0.0, 0.0, xtravel * 10.0, ytravel * 10.0);
    if (!travel.contains(outline))
        showLimit(tr("The block reaches beyond the travel: the head traces only the part within it."));
    else
        showLimit(QString());
    sendBoundary(boundaryFrame(outline, xtravel, ytravel));
}

void rapidjog::sendGoTo(double xmm, double ymm)
{
    // A new command replaces one still waiting and gets a fresh count of tries. If it is sent at
    // once while the timer still runs for the old one, the next tick finds nothing pending and
    // stops the timer.
    pending = Command();
    pending.x = xmm;
    pending.y = ymm;
    hasPending = true;
    pendingTries = 0;
    if (trySend())
        return;
    resendTimer.start();
}

void rapidjog::sendBoundary(const QByteArray& frame)
{
    pending = Command();
    pending.boundary = true;
    pending.frame = frame;
    hasPending = true;
    pendingTries = 0;
    if (trySend())
        return;
    resendTimer.start();
}

// True when nothing more is to be done: sent, or no link to wait for.
bool rapidjog::trySend()
{
    if (!hasPending)
        return true;
    // Without a machine linked there is nothing to wait for; the block has
    // moved on the canvas all the same.
    if (!gPort || !gPort->initialised()) {
        hasPending = false;
        return true;
    }
    // A refusal leaves hasPending set, which is what lets the timer offer the same command again.
    const bool sent = pending.boundary ? gPort->moveboundry(pending.frame) : gPort->gotolocation(pending.x, pending.y);
    if (sent) {
        hasPending = false;
        return true;
    }
    return false;
}

void rapidjog::resendPending()
{
    // trySend() comes first, so just the refused attempts are counted. If the command is still
    // pending inside the branch, the tries have run out; otherwise it was sent or there was no
    // link.
    if (trySend() || ++pendingTries >= ResendTries) {
        if (hasPending)
            qCDebug(lcPanels) << "The machine stayed busy; the head was not moved";
        hasPending = false;
        resendTimer.stop();
    }
}

void rapidjog::on_txt_x_valueChanged(double)
{
    if (ready)
        applyposition();
}

void rapidjog::on_txt_y_valueChanged(double)
{
    if (ready)
        applyposition();
}

// Changes the box alone; its valueChanged slot does the moving. From 95 with a step of 10 and a
// limit of 100 the box goes to 100, and a further click changes nothing and so sends nothing. A
// value typed beyond the limit is pulled back to it.
void rapidjog::on_btn_xplus_clicked()
{
    qCDebug(lcPanels) << "Jog step" << step;
    ui->txt_x->setValue(qMin(ui->txt_x->value() + step, xlimit));
}

void rapidjog::on_btn_xminus_clicked()
{
    qCDebug(lcPanels) << "Jog step" << step;
    ui->txt_x->setValue(qMax(ui->txt_x->value() - step, 0.0));
}

void rapidjog::on_btn_yplus_clicked()
{
    qCDebug(lcPanels) << "Jog step" << step;
    ui->txt_y->setValue(qMin(ui->txt_y->value() + step, ylimit));
}

// Stops at 0, so a block at a negative Y is brought up to 0 by this arrow.
void rapidjog::on_btn_yminus_clicked()
{
    qCDebug(lcPanels) << "Jog step" << step;
    ui->txt_y->setValue(qMax(ui->txt_y->value() - step, 0.0));
}

void rapidjog::setStep(double value)
{
    step = value;
    ui->txt_x->setSingleStep(value);
    ui->txt_y->setSingleStep(value);
}

// The exact comparison with 1.0 holds because unitfactor is assigned either 1.0 or 25.4. The
// values must match the captions set in populatevalues().
void rapidjog::on_opt_point1_clicked() { setStep(unitfactor == 1.0 ? 0.1 : 0.005); }
void rapidjog::on_opt_one_clicked() { setStep(unitfactor == 1.0 ? 1.0 : 0.05); }
void rapidjog::on_opt_ten_clicked() { setStep(unitfactor == 1.0 ? 10.0 : 0.5); }

void rapidjog::on_btn_prev_clicked()
{
    if (index >= 0)
        emit ShowBlockProperties(index - 1);
}

void rapidjog::on_btn_next_clicked()
{
    if (index >= 0)
        emit ShowBlockProperties(index + 1);
}
