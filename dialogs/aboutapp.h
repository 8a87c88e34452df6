#ifndef ABOUTAPP_H
#define ABOUTAPP_H

#include <QDialog>

class PortMasterAllPorts;
class QResizeEvent;

namespace Ui {
class AboutApp;
}

// The frameless About box over the splash picture: the program's name and
// whether a machine is connected, with its firmware version and total
// marking count. Filled once when built; deletes itself when closed.
class AboutApp : public QDialog
{
    Q_OBJECT
public:
    // port is read, not owned; null reads the program's one port object.
    explicit AboutApp(QWidget* parent, PortMasterAllPorts* port = nullptr);
    ~AboutApp() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_btn_help_clicked();
    void on_btn_close_clicked();

private:
    Ui::AboutApp* ui;
};

#endif
