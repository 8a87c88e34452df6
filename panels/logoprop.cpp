/*
 * Shows a logo block's geometry in millimetres or inches and passes edits to the block's editor.
 * Lengths go through one conversion, block value = box value * 10 * unitfactor, so a block value
 * of 254 shows as 25.4 mm or 1 inch. The slots of the boxes and switches go through editor(),
 * which gives null until ready is true, so filling the boxes asks for nothing. The two switches
 * also show and hide rows, so their signals are blocked during a fill as well.
 */
#include "logoprop.h"

#include <QSignalBlocker>

#include "designeditor.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "panelsupport.h"
#include "pltfilelist.h"
#include "ui_logoprop.h"

namespace {

// The largest logo the inch boxes take: a width beyond 24 inches fits no
// marking window, while the height keeps the box's own range.
constexpr double InchMinimumSize = 0.02;
constexpr double InchMaximumWidth = 24.0;
constexpr double InchMaximumHeight = 9999.0;

}

logoprop::logoprop(linecurvepathitem* block, designobj* currentdesign, QWidget* parent)
    : QWidget(parent)
    , logoblock(block)
    , design(currentdesign)
{
    ui = new Ui::logoprop;
    ui->setupUi(this);
    ready = false;
    unitfactor = panelsupport::unitFactor();
    const QList<QDoubleSpinBox*> lengths { ui->txt_height, ui->txt_width, ui->txt_x, ui->txt_y };
    panelsupport::setLengthUnit(lengths, unitfactor);
    if (unitfactor != 1.0) {
        ui->txt_height->setRange(InchMinimumSize, InchMaximumHeight);
        ui->txt_width->setRange(InchMinimumSize, InchMaximumWidth);
    }
    panelsupport::setPositionStep(lengths);

    refreshvalues();
    // refreshvalues() ends with ready set, so it is cleared again while the rest of the panel is
    // built; the last call below sets it once more.
    ready = false;
    showFileName();
    showSizeRows(false, false);
    const bool custom = block && block->IsCustomPLTSize();
    {
        const QSignalBlocker blocker(ui->bool_size);
        ui->bool_size->setValue(custom ? 1 : 0);
    }
    showSizeRows(custom, block && block->isAspectRatio());
    index = panelsupport::placeInList(design, block, ui->btn_prev, ui->btn_next);
    refreshvalues();
}

logoprop::~logoprop() { delete ui; }

void logoprop::refreshvalues()
{
    ready = false;
    if (logoblock) {
        const double scale = 10.0 * unitfactor;
        const QSignalBlocker aspectBlocker(ui->bool_aspect);
        const QSignalBlocker sizeBlocker(ui->bool_size);
        const QPointF point = logoblock->InsertionPoint();
        ui->txt_x->setValue(point.x() / scale);
        ui->txt_y->setValue(point.y() / scale);
        ui->txt_width->setValue(logoblock->Width() / scale);
        ui->txt_height->setValue(logoblock->Height() / scale);
        ui->txt_angle->setValue(logoblock->Angle());
        ui->bool_aspect->setValue(logoblock->isAspectRatio() ? 1 : 0);
        ui->bool_size->setValue(logoblock->IsCustomPLTSize() ? 1 : 0);
        // The rows follow the switches, which were set without their
        // handlers.
        showSizeRows(logoblock->IsCustomPLTSize(), logoblock->isAspectRatio());
    }
    update();
    ready = true;
}

void logoprop::showFileName()
{
    ui->btn_select->setText(logoblock && !logoblock->PLTFileName().isEmpty() ? logoblock->PLTFileName()
                                                                             : tr("Select File"));
}

void logoprop::showAspectRows(bool locked)
{
    ui->lbl_logo_width->setVisible(!locked);
    ui->txt_width->setVisible(!locked);
}

// Three cases result: without custom size the width, height and lock are all hidden; custom with
// the lock on shows the lock and the height; custom with it off shows the width too.
void logoprop::showSizeRows(bool custom, bool locked)
{
    ui->lbl_logo_width_2->setVisible(custom);
    ui->bool_aspect->setVisible(custom);
    ui->lbl_logo_height->setVisible(custom);
    ui->txt_height->setVisible(custom);
    if (custom)
        showAspectRows(locked);
    else
        showAspectRows(true);
}

designeditor* logoprop::editor() const { return ready ? designeditor::of(logoblock.data()) : nullptr; }

void logoprop::moveblock()
{
    const double scale = 10.0 * unitfactor;
    // Either position box sends both coordinates, together with the block's present point: 0.5
    // inch becomes 0.5 * 254 = 127.
    if (designeditor* asked = editor())
        asked->moveblock(logoblock, logoblock->InsertionPoint(),
                         QPointF(ui->txt_x->value() * scale, ui->txt_y->value() * scale));
}

void logoprop::on_txt_x_valueChanged(double) { moveblock(); }
void logoprop::on_txt_y_valueChanged(double) { moveblock(); }

void logoprop::on_txt_width_valueChanged(double value)
{
    // 0.0 stands in the place of the side that was not typed; the height slot does the same the
    // other way round.
    if (designeditor* asked = editor())
        asked->changesize(logoblock, value * unitfactor * 10.0, 0.0);
}

void logoprop::on_txt_height_valueChanged(double value)
{
    if (designeditor* asked = editor())
        asked->changesize(logoblock, 0.0, value * unitfactor * 10.0);
}

void logoprop::on_txt_angle_valueChanged(double value)
{
    designeditor* asked = editor();
    if (!asked)
        return;
    // Brings the angle into the range from 0 to below 360: -90 becomes 270 and 360 becomes 0. One
    // correction is enough for inputs from -360 to below 720.
    double angle = value;
    if (angle < 0.0)
        angle += 360.0;
    else if (angle >= 360.0)
        angle -= 360.0;
    asked->entityanglechange(logoblock.data(), angle);
}

void logoprop::on_bool_aspect_valueChanged(int value)
{
    const bool locked = value != 0;
    showAspectRows(locked);
    // The force code and the custom-size flag are passed as the block has them, so the lock is the
    // one setting that changes.
    if (designeditor* asked = editor())
        asked->changeforcecode(logoblock, logoblock->ForceCode(), locked, logoblock->IsCustomPLTSize());
}

void logoprop::on_bool_size_valueChanged(int value)
{
    const bool custom = value != 0;
    const bool locked = logoblock && logoblock->isAspectRatio();
    if (custom) {
        const QSignalBlocker blocker(ui->bool_aspect);
        ui->bool_aspect->setValue(locked ? 1 : 0);
    }
    // Only the rows follow the block's aspect lock: the lock itself is
    // unchanged, so it is no edit of its own.
    showSizeRows(custom, locked);
    if (designeditor* asked = editor())
        asked->changeforcecode(logoblock, logoblock->ForceCode(), logoblock->isAspectRatio(), custom);
}

void logoprop::on_btn_select_clicked()
{
    const QString chosen = PLTFileList::choosefile(tr("Select PLT File from the List"), 0, this);
    // Looked up after the choice is made, since logoblock turns null by itself if the block is
    // deleted while the list is open.
    designeditor* asked = designeditor::of(logoblock.data());
    if (chosen.isEmpty() || !asked)
        return;
    asked->changepltfile(logoblock, chosen);
    // The button names the file the block now has: a file that could not
    // be read left the block, and so the button, as they were.
    ready = false;
    showFileName();
    if (logoblock) {
        const double scale = 10.0 * unitfactor;
        const QSignalBlocker aspectBlocker(ui->bool_aspect);
        // Size, angle and lock are read back from the block; the position boxes and the
        // custom-size switch are left as they are.
        ui->txt_width->setValue(logoblock->Width() / scale);
        ui->txt_height->setValue(logoblock->Height() / scale);
        ui->txt_angle->setValue(logoblock->Angle());
        ui->bool_aspect->setValue(logoblock->isAspectRatio() ? 1 : 0);
    }
    ready = true;
}

void logoprop::on_btn_prev_clicked()
{
    // An index of -1 marks a block outside the design's list. At either end placeInList() has
    // disabled the button that would lead past it.
    if (index >= 0)
        emit ShowBlockProperties(index - 1);
}

void logoprop::on_btn_next_clicked()
{
    if (index >= 0)
        emit ShowBlockProperties(index + 1);
}
