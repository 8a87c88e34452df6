#ifndef SHOWMACHPROP_H
#define SHOWMACHPROP_H

#include <QDialog>
#include <QPointer>

class PortMasterAllPorts;
class RetryLoop;
class QEvent;
class QKeyEvent;
class QShowEvent;
class designobj;
class machprop;

namespace Ui {
class showmachprop;
}

// The modal "Machine Properties" dialog: the machine properties page in a
// touch-scrollable area and a Close button. However it is closed (Close,
// Escape, the window's own close button) it first sends the machine setup
// record to a connected machine, so that the controller holds what the page
// saved; while the link is busy it tries again on a timer.
class showmachprop : public QDialog
{
    Q_OBJECT
public:
    explicit showmachprop(QWidget* parent = nullptr);
    ~showmachprop() override;

    // Builds the page for the port object and the current design.
    void loadproperties(PortMasterAllPorts* port, designobj* design);
    machprop* panel() const;

    // Sending the setup record: tries in all, and the pause after each
    // refused try.
    static constexpr int SendTries = 6;
    static constexpr int RetryPauseMs = 500;

public slots:
    // Escape and the window's close button come here too.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_btn_close_clicked();

private:
    // The closing sequence; the dialog ends with result when it may close.
    void closeWithSetup(int result);
    // The setup record went (sent) or the last try was refused.
    void setupDone(bool sent);
    void informUser(const QString& text);
    void fitPage();
    void keepOnScreen();

    Ui::showmachprop* ui;
    QPointer<PortMasterAllPorts> port;
    QPointer<machprop> page;
    bool closing = false;
    int closeresult = QDialog::Rejected;
    RetryLoop* setupretry = nullptr;
};

#endif
