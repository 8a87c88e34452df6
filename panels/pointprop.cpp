/*
 * Shows a point block's insertion point in the design's length unit and turns typed values into
 * moves. The constructor and refreshvalues() fill the boxes with ready lowered, so those changes
 * are not taken for typing. Later edits pass through moveblock(), which hands the editor the old
 * and new point.
 */
#include "pointprop.h"

#include "designeditor.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "panelsupport.h"
#include "softwaredefaults.h"
#include "ui_pointprop.h"

pointprop::pointprop(linecurvepathitem* block, designobj* currentdesign, QWidget* parent)
    : QWidget(parent)
    , pointblock(block)
    , design(currentdesign)
{
    ui = new Ui::pointprop;
    ui->setupUi(this);
    ready = false;
    unitfactor = panelsupport::unitFactor();
    panelsupport::setLengthUnit({ ui->txt_xposition, ui->txt_yposition }, unitfactor);
    refreshvalues();
    // refreshvalues() ends with ready raised; it is lowered again until the steps and the list
    // place are set.
    ready = false;
    panelsupport::setPositionStep({ ui->txt_xposition, ui->txt_yposition });
    index = panelsupport::placeInList(design, block, ui->btn_prev, ui->btn_next);
    ready = true;
}

pointprop::~pointprop() { delete ui; }

void pointprop::refreshvalues()
{
    ready = false;
    if (pointblock) {
        const QPointF point = pointblock->InsertionPoint();
        // Scene units are 0.1 mm: with a factor of 1.0, a scene x of 250 shows as 25.0.
        ui->txt_xposition->setValue(point.x() / (10.0 * unitfactor));
        ui->txt_yposition->setValue(point.y() / (10.0 * unitfactor));
    }
    ready = true;
}

void pointprop::moveblock()
{
    designeditor* editor = ready ? designeditor::of(pointblock.data()) : nullptr;
    if (!editor)
        return;
    const double scale = 10.0 * unitfactor;
    editor->moveblock(pointblock, pointblock->InsertionPoint(),
                      QPointF(ui->txt_xposition->value() * scale, ui->txt_yposition->value() * scale));
}

void pointprop::on_txt_xposition_valueChanged(double) { moveblock(); }
void pointprop::on_txt_yposition_valueChanged(double) { moveblock(); }

void pointprop::on_btn_prev_clicked()
{
    if (index >= 0)
        emit ShowBlockProperties(index - 1);
}

void pointprop::on_btn_next_clicked()
{
    if (index >= 0)
        emit ShowBlockProperties(index + 1);
}
