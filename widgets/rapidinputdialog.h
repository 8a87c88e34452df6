#ifndef RAPIDINPUTDIALOG_H
#define RAPIDINPUTDIALOG_H

#include <QDialog>
#include <QString>

namespace Ui {
class rapidinputdialog;
}

class QKeyEvent;

// Asks for one line of text (a design name, a password, a network name, a
// port). In password mode the entry is hidden and a Show button reveals it.
// With the limit on, the entry holds at most 40 characters, or 20 when it
// contains a character beyond Latin-1. Return and Enter do not close it:
// the user presses Ok or Cancel. Cancel, Escape and an empty Ok all give an
// empty text.
class rapidinputdialog : public QDialog
{
    Q_OBJECT
public:
    rapidinputdialog(const QString& label, const QString& text, bool password, bool limit, QWidget* parent = nullptr);
    ~rapidinputdialog() override;

    // Builds a dialog, runs it modally and returns the text entered, empty
    // when the user cancelled.
    static QString gettext(const QString& label, const QString& text, bool password, bool limit,
                           QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_rapidinputdialog_accepted();
    void on_rapidinputdialog_rejected();
    void on_btn_showpass_clicked(bool checked);
    void on_txt_enteredtext_textChanged(const QString& text);

private:
    Ui::rapidinputdialog* ui;
    QString enteredtext;
    bool islimited = false;
    bool answered = false;
};

#endif
