#ifndef MACHPROP_H
#define MACHPROP_H

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

class PortMasterAllPorts;
class QResizeEvent;
class WifiModulePage;
class designobj;

namespace Ui {
class machprop;
}

// The page of machine and software settings shown by the machine
// properties dialog: marking parameters, units, language, the device lock,
// and behind passwords the Wi-Fi module, the marking head, the axes and the
// defaults of new text blocks. Every edit is stored in its shared object
// (the current machine, the software or the block preferences) and that
// object's file is written at once; nothing is sent to the machine here:
// the dialog sends the setup record when it closes.
//
// The code is split by concern: machprop.cpp builds and fills the page and
// saves the files, machprop_edits.cpp holds the field edits,
// machprop_defaults.cpp the new-block defaults and the factory axis values,
// machprop_wifi.cpp the ports and the communication type, machprop_access.cpp
// the advanced mode, the locked fields and the device lock. The Wi-Fi
// module's buttons are a WifiModulePage the page owns.
class machprop : public QWidget
{
    Q_OBJECT
public:
    machprop(PortMasterAllPorts* port, designobj* design, QWidget* parent = nullptr);
    ~machprop() override;

    // The passwords fixed in the program.
    static const QString MasterPassword;
    static const QString LockedPropertiesPassword;
    // The Wi-Fi module's factory network name and password.
    static const QString FactoryWifiName;
    static const QString FactoryWifiPassword;
    // The longest device-lock password the setup record carries.
    static constexpr int LockPasswordMaxLength = 20;

    // The unit factor of the lengths shown: 1.0 (millimetres) or 25.4.
    double unitFactor() const { return unitfactor; }

protected:
    void resizeEvent(QResizeEvent* event) override;

public slots:
    void SSIDPassReturned();

private slots:
    // Main group, marking head and axes.
    void on_txt_markspeed_valueChanged(int value);
    void on_txt_markrepeat_valueChanged(int value);
    void on_txt_dotdist_valueChanged(double value);
    void on_txt_stydelay_valueChanged(int value);
    void on_bool_stylus_valueChanged(int value);
    void on_bool_homebeforemark_valueChanged(int value);
    void on_bool_homeaftermark_valueChanged(int value);
    void on_bool_showtips_valueChanged(int value);
    void on_bool_syslan_valueChanged(int value);
    void on_cmb_language_currentIndexChanged(int index);
    void on_bool_dsgstart_valueChanged(int value);
    void on_bool_units_valueChanged(int value);
    void on_txt_app_size_valueChanged(int value);
    void on_txt_xmax_valueChanged(int value);
    void on_txt_ymax_valueChanged(int value);
    void on_txt_xsteps_valueChanged(int value);
    void on_txt_ysteps_valueChanged(int value);
    void on_txt_xred_valueChanged(double value);
    void on_txt_yred_valueChanged(double value);
    void on_txt_xdist_valueChanged(double value);
    void on_txt_ydist_valueChanged(double value);
    void on_txt_wifiname_textChanged(const QString& text);
    void on_txt_password_textChanged(const QString& text);

    // New-block defaults and factory axis values.
    void on_btn_defaultvalues_clicked();
    void on_txt_marktext_textChanged(const QString& text);
    void on_cmb_font_currentIndexChanged(const QString& name);
    void on_txt_fontheight_valueChanged(double value);
    void on_txt_spacing_valueChanged(double value);
    void on_txt_widthscale_valueChanged(double value);
    void on_txt_diameter_valueChanged(double value);
    void on_btn_defaults_clicked();

    // Ports and communication type.
    void on_txt_mainport_valueChanged(int value);
    void on_txt_intport_valueChanged(int value);
    void on_cmb_porttype_currentIndexChanged(int index);

    // Advanced mode, locked fields, device lock.
    void on_btn_advanced_clicked();
    void on_btn_advpass_clicked();
    void on_btn_editprop_clicked();
    void on_btn_lockmobile_clicked();

private:
    // Filling (machprop.cpp).
    void setUnitFormats();
    void fillAxisFields();
    void showWifiRows(bool visible);

    // The three saves. Each returns whether the file was written; a file
    // that could not be written is reported once for this opening.
    bool savemachinefile();
    bool savetheblockstd();
    bool savesoftwareprefs();
    void reportFailedSave(const QString& path);

    // Messages: a modal box with one OK button that stays on top.
    void notice(const QString& text);
    void question(const QString& text);
    void critical(const QString& text);
    // The three-button box with "Yes" and "No"; true only for "Yes".
    bool confirmed(const QString& text);
    // The restart notice, shown once per change of a setting that takes
    // effect at the next start.
    void restartNotice();
    // The style sheet for a size number; set only when it changes.
    void applySheet(int sizeNumber);

    Ui::machprop* ui = nullptr;
    QPointer<PortMasterAllPorts> port;
    designobj* design = nullptr;
    double unitfactor = 1.0;
    bool filled = false;
    QSet<QString> reportedFailures;
    bool wifiConnected = false;
    WifiModulePage* wifi = nullptr;
};

#endif
