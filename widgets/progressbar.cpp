/*
 * Passes a caption, a maximum and a value on to the form's label and bar.
 */
#include "progressbar.h"

#include "ui_progressbar.h"

progressbar::progressbar(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::progressbar)
{
    ui->setupUi(this);
}

progressbar::~progressbar() { delete ui; }

void progressbar::initprogress(int count, QString text)
{
    ui->progressBar->setMaximum(count);
    ui->lbl_activity->setText(text);
    // Starts the bar over, so a second run does not begin where the last one stopped.
    ui->progressBar->setValue(0);
}

void progressbar::Setvalueofprogress(int value) { ui->progressBar->setValue(value); }
