#ifndef RAPIDHELPWINDOW_H
#define RAPIDHELPWINDOW_H

#include <QDialog>
#include <QStringList>

namespace Ui {
class rapidhelpwindow;
}

// The help window the About box opens. Its list of videos and the manual
// button stay hidden until something fills them; as the program stands it
// offers Close only. Deletes itself when closed.
class rapidhelpwindow : public QDialog
{
    Q_OBJECT
public:
    explicit rapidhelpwindow(QWidget* parent = nullptr);
    ~rapidhelpwindow() override;

private slots:
    void on_btn_close_clicked();
    void on_btn_playvideo_clicked();
    void on_btn_showmanual_clicked();
    void on_lst_videos_currentRowChanged(int row);

private:
    Ui::rapidhelpwindow* ui;
    QStringList* videolinks;
};

#endif
