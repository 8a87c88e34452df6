#ifndef LOGOPROP_H
#define LOGOPROP_H

#include <QPointer>
#include <QWidget>

class designeditor;
class designobj;
#include "linecurvepathitem.h"
namespace Ui {
class logoprop;
}

// The panel of a logo block (a PLT or DXF file): its file, position,
// angle, custom size with width, height and aspect lock, and Prev./Next.
// Every edit asks the block's editor for one undo step with the values
// typed; filling the panel changes nothing.
class logoprop : public QWidget
{
    Q_OBJECT
public:
    logoprop(linecurvepathitem* block, designobj* design, QWidget* parent = nullptr);
    ~logoprop() override;

    // Reloads position, size, angle and the two switches from the block.
    void refreshvalues();

    linecurvepathitem* block() const { return logoblock; }

signals:
    void ShowBlockProperties(int index);

private slots:
    void on_txt_height_valueChanged(double value);
    void on_txt_width_valueChanged(double value);
    void on_btn_select_clicked();
    void on_bool_aspect_valueChanged(int value);
    void on_bool_size_valueChanged(int value);
    void on_txt_angle_valueChanged(double value);
    void on_btn_next_clicked();
    void on_btn_prev_clicked();
    void on_txt_x_valueChanged(double value);
    void on_txt_y_valueChanged(double value);

private:
    // The editor to ask for an edit, while the panel is filled and its
    // block is on a design.
    designeditor* editor() const;
    void moveblock();
    void showAspectRows(bool locked);
    void showSizeRows(bool custom, bool locked);
    void showFileName();

    Ui::logoprop* ui = nullptr;
    QPointer<linecurvepathitem> logoblock;
    bool ready = false;
    double unitfactor = 1.0;
    designobj* design = nullptr;
    int index = -1;
};

#endif
