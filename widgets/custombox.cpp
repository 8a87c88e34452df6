#include "custombox.h"

#include <QPalette>
#include <QTimer>

#include "accessiblenaming.h"
#include "scopedbox.h"
#include "ui_custombox.h"

custombox::custombox(const QString& text, const QString& caption1, const QString& caption2, const QString& caption3,
                     int timeout, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::custombox)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    setPalette(QPalette(QColor(Qt::transparent)));
    result = 0;
    ui->lbl_message->setText(text);
    // Frameless, it shows no title: a screen reader says its first sentence.
    setAccessibleName(accessiblenaming::boxName(QString(), text));
    ui->btn_1->setVisible(!caption1.isEmpty());
    ui->btn_1->setText(caption1);
    ui->btn_2->setVisible(!caption2.isEmpty());
    ui->btn_2->setText(caption2);
    ui->btn_3->setVisible(!caption3.isEmpty());
    ui->btn_3->setText(caption3);
    // Grow to the wrapped message so no line is cut off.
    adjustSize();
    if (caption1.isEmpty() && caption2.isEmpty() && caption3.isEmpty()) {
        // A notice: nothing to click, it answers 1 by itself.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        QTimer::singleShot(timeout, this, &custombox::on_btn_1_clicked);
    }
}

custombox::~custombox() { delete ui; }

int custombox::showcustombox(const QString& text, const QString& caption1, const QString& caption2,
                             const QString& caption3, int timeout, QWidget* parent)
{
    const ScopedBox<custombox> box(new custombox(text, caption1, caption2, caption3, timeout, parent));
    box->exec();
    // Gone with its parent while open: no button was chosen.
    return box ? box->result : 0;
}

void custombox::on_btn_1_clicked()
{
    // The first answer counts: a second one while the box closes is ignored.
    if (result == 0)
        result = 1;
    hide();
}

void custombox::on_btn_2_clicked()
{
    // The first answer counts: a second one while the box closes is ignored.
    if (result == 0)
        result = 2;
    hide();
}

void custombox::on_btn_3_clicked()
{
    // The first answer counts: a second one while the box closes is ignored.
    if (result == 0)
        result = 3;
    hide();
}
