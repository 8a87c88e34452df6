#ifndef WIFIMODULEPAGE_H
#define WIFIMODULEPAGE_H

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class PortMasterAllPorts;
class QWidget;

namespace Ui {
class machprop;
}

// The Wi-Fi module's part of the machine properties page: the buttons that
// change its network name, password, channel and two ports, the read-back
// of what it holds, and the busy state while it takes a change. Every
// module command goes through the port object to the module's address.
// The page owns this object and lends it its form, its messages and its
// saves.
class WifiModulePage : public QObject
{
    Q_OBJECT
public:
    // What the page does for this part: its messages and its saves (each
    // save returns whether the file was written and reports a failure).
    struct PageServices
    {
        std::function<void(const QString&)> notice;
        std::function<bool(const QString&)> confirmed;
        std::function<bool()> saveMachine;
        std::function<bool()> savePreferences;
    };

    WifiModulePage(QWidget* page, Ui::machprop* form, PortMasterAllPorts* port, PageServices services);

    // Asks the module for its network name, password and channel; the
    // answer fills the fields and the machine file.
    void startReadBack();

public slots:
    void SSIDPassReturned();

private slots:
    void changeWifi();
    void resetWifi();
    void changeChannel();
    void changeMainPort();
    void changeInternalPort();
    void moduleFailed(const QString& reason);

private:
    void showStoredWifi();
    bool changePort(bool mainPort);
    void sendToModule(bool started, const std::function<void()>& store,
                      const std::function<void(WifiModulePage*)>& show,
                      const std::function<void(WifiModulePage*)>& showFailure = {}, bool preferences = false);
    static void saveModuleChange(WifiModulePage* page, bool preferences);
    void setModuleButtonsEnabled(bool enabled);

    QWidget* page = nullptr;
    Ui::machprop* ui = nullptr;
    QPointer<PortMasterAllPorts> port;
    PageServices services;
};

#endif
