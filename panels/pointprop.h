#ifndef POINTPROP_H
#define POINTPROP_H

#include <QPointer>
#include <QWidget>

class designobj;
#include "linecurvepathitem.h"
namespace Ui {
class pointprop;
}

// The panel of a point block: its X and Y, and Prev./Next through the
// design's blocks. A typed position asks the block's editor for the move,
// one undo step.
class pointprop : public QWidget
{
    Q_OBJECT
public:
    pointprop(linecurvepathitem* block, designobj* design, QWidget* parent = nullptr);
    ~pointprop() override;

    // Reloads X and Y from the block without moving it.
    void refreshvalues();

    linecurvepathitem* block() const { return pointblock; }

signals:
    void ShowBlockProperties(int index);

private slots:
    void on_txt_xposition_valueChanged(double value);
    void on_txt_yposition_valueChanged(double value);
    void on_btn_prev_clicked();
    void on_btn_next_clicked();

private:
    void moveblock();

    Ui::pointprop* ui = nullptr;
    QPointer<linecurvepathitem> pointblock;
    bool ready = false;
    double unitfactor = 1.0;
    designobj* design = nullptr;
    int index = -1;
};

#endif
