#ifndef CUSTOMBOX_H
#define CUSTOMBOX_H

#include <QDialog>
#include <QString>

namespace Ui {
class custombox;
}

// The program's modal question box: one message and up to three buttons
// with caller-given captions; a button with an empty caption is hidden. The
// answer is the number (1 to 3) of the button pressed, 0 for Escape. With no
// caption at all it is a notice that takes no mouse input and answers 1 by
// itself after the given time. Texts arrive translated.
class custombox : public QDialog
{
    Q_OBJECT
public:
    custombox(const QString& text, const QString& caption1, const QString& caption2, const QString& caption3,
              int timeout, QWidget* parent = nullptr);
    ~custombox() override;

    // Builds a box, runs it modally and returns its answer.
    static int showcustombox(const QString& text, const QString& caption1, const QString& caption2,
                             const QString& caption3, int timeout, QWidget* parent = nullptr);

    int answer() const { return result; }

private slots:
    void on_btn_1_clicked();
    void on_btn_2_clicked();
    void on_btn_3_clicked();

private:
    Ui::custombox* ui;
    qint32 result = 0;
};

#endif
