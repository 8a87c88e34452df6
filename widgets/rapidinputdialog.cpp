#include "rapidinputdialog.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "accessiblenaming.h"
#include "growtocontents.h"
#include "scopedbox.h"
#include "ui_rapidinputdialog.h"

namespace {
constexpr int LongestEntry = 40;
constexpr int LongestWideEntry = 20;
}

rapidinputdialog::rapidinputdialog(const QString& label, const QString& text, bool password, bool limit,
                                   QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::rapidinputdialog)
{
    enteredtext.clear();
    // Stored before the form is built, so the text-changed slot applies the
    // limit from the very first change.
    islimited = limit;
    ui->setupUi(this);
    growToContents(this);
    ui->lbl_heading->setText(label);
    // Known by what it asks for, not by the program's name in its title.
    setAccessibleName(accessiblenaming::boxName(QString(), label));
    ui->txt_enteredtext->setText(text);
    ui->btn_showpass->setVisible(password);
    if (password)
        ui->txt_enteredtext->setEchoMode(QLineEdit::Password);
    if (limit)
        ui->txt_enteredtext->setMaxLength(LongestEntry);
}

rapidinputdialog::~rapidinputdialog() { delete ui; }

QString rapidinputdialog::gettext(const QString& label, const QString& text, bool password, bool limit, QWidget* parent)
{
    const ScopedBox<rapidinputdialog> dialog(new rapidinputdialog(label, text, password, limit, parent));
    dialog->exec();
    // Gone with its parent while open: nothing was entered.
    return dialog ? dialog->enteredtext : QString();
}

void rapidinputdialog::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter would press the default button: the user must
    // press Ok on purpose.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

void rapidinputdialog::on_rapidinputdialog_accepted()
{
    // The first answer counts: a second one while the box closes is ignored.
    if (answered)
        return;
    answered = true;
    enteredtext = ui->txt_enteredtext->text();
    hide();
}

void rapidinputdialog::on_rapidinputdialog_rejected()
{
    if (answered)
        return;
    answered = true;
    enteredtext.clear();
    hide();
}

void rapidinputdialog::on_btn_showpass_clicked(bool checked)
{
    ui->txt_enteredtext->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::PasswordEchoOnEdit);
}

void rapidinputdialog::on_txt_enteredtext_textChanged(const QString& text)
{
    if (!islimited)
        return;
    bool wide = false;
    for (const QChar unit : text) {
        if (unit.unicode() >= 0x100) {
            wide = true;
            break;
        }
    }
    ui->txt_enteredtext->setMaxLength(wide ? LongestWideEntry : LongestEntry);
}
