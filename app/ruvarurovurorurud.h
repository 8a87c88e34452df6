#ifndef RUVARUROVURORURUD_H
#define RUVARUROVURORURUD_H

#include <QByteArray>
#include <QMainWindow>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QMouseEvent>

#include "baseblockentity.h"
#include "machinesession.h"
#include "mylistofblocks.h"
#include "nongraphicentity.h"
#include "sidepanelhost.h"

class QAction;
class QCloseEvent;
class QUndoGroup;
class mymainview;
class rapidscroll;
class designobj;
class Dialog;
class CanvasHost;
class DesignFileSession;
class DesignOnShow;
class DesignReplacer;
class DesignResender;
class showmachprop;
namespace Ui {
class RuvarUrovUrorurud;
}

// The program's main window: the two tool bars and the menus around the
// canvas. It builds its rooms and its slots forward to them: the canvas host
// (the canvas between its rulers, the side area, the placing tools), the
// side-panel host (the panel the side area shows, the block list), the
// design file session (new, open, save, quit) and the machine session
// (connection, the machine cycle, read-back, machine properties).
class RuvarUrovUrorurud : public QMainWindow, private MachineSessionHost
{
    Q_OBJECT
public:
    explicit RuvarUrovUrorurud(QWidget* parent = nullptr);
    ~RuvarUrovUrorurud() override;

    mymainview* canvasView() const { return view; }
    Ui::RuvarUrovUrorurud* form() const { return ui; }
    QUndoGroup* undoGroup() const { return undogroup; }
    rapidscroll* sideArea() const;
    mylistofblocks* blockList() const;
    baseblockentity* selectedBlock() const;
    // False while an opened design is still being shown.
    bool isSaveAllowed() const;
    double sideAreaWidthLimit() const;

    // The size number the style sheet follows: the software preferences'
    // "ShowRapidScreen", or the default until one is saved. Start-up applies
    // its sheet before the window is built, so the window is polished once.
    static int sizeNumberInUse();

    // The question before the design on show is replaced (the replacer's),
    // and saving it under its name.
    bool maySetAsideDesign();
    bool savecurrentdesign();
    // The design on show: the design, its file, its history, the machine's
    // copy.
    DesignOnShow* designOnShow() const { return shown; }

protected:
    void resizeEvent(QResizeEvent* event) override;

public slots:
    void rulermousetick(QMouseEvent* event);
    void on_noitemselected();
    void on_singleitemselected();
    void on_multipleitemselected();
    // A change the canvas or a panel refused, said on the status bar.
    void showstatusmessage(const QString& message);
    void graphitemdrawn(baseblockentity* block);
    void graphitemcreated(baseblockentity* block);
    void rulertimerevent();
    void on_actionAdd_Barcode_triggered();
    void on_actionAddTextBlock_triggered();
    void on_actionOpen_Design_triggered();
    void on_actionSave_Design_triggered();
    void on_actionMachine_Properties_triggered();
    void on_actionAdd_Circular_Text_triggered();
    void on_actionAdd_Logo_FIle_triggered();
    void on_actionAdd_Point_Block_triggered();
    void on_actionErase_Block_triggered();
    void ShowBlockProperties(int page);
    void updatevalues(baseblockentity* block, bool value);
    void refreshalltextblocks();
    void objremovescene(baseblockentity* block);
    void on_actionZoom_All_triggered();
    void on_actionQuit_triggered();
    void on_actionConnect_Device_triggered();
    void MachineStatusChanged();
    void DesignBytesRecieved(QByteArray recdbytes);
    void MachineSettingsRead();
    void on_actionListview_triggered(bool checked);
    void on_actionErase_Block_1_triggered();
    void showmarkinginprogress();
    void on_actionProperties_triggered();
    void on_actionSimulate_Design_triggered();
    void SendBatreading(QString reading, QString machinetime);
    void LogBytesRecieved(QByteArray recdbytes);
    void MachineSetupSentCompleted();
    void on_actionStartSwitch_triggered();
    void listclicked(QModelIndex index);
    void DisplayProgress(int value, bool istotal, QString heading) override;
    void on_actionSync_triggered();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_canUndoChanged(bool value);
    void on_canRedoChanged(bool value);
    void cleanchanged(bool clean);
    void FaultDetected(bool isyaxis);
    void ConnectionAttemptFail();
    void ChangeDisplayMode();
    void DesignNameReceived(QByteArray recdbytes);
    void CounterBytesReceived(QByteArray recdbytes);
    void MarkingStatus(bool value);
    void on_actionAbout_2_triggered();
    void on_actionAbout_triggered();
    void objinsertscene(baseblockentity* block);
    void objinsertsceneat(int place, baseblockentity* block);
    void on_actionAdd_QRBarcode_triggered();
    void on_actionMark_Design_triggered();
    void on_actionJogging_triggered();
    void DesignSentSuccessful();
    void on_actionUSBConnect_triggered();
    void on_actionInsert_Barcode_Printer_Block_triggered();
    void listitemdropped(int from, int to);

    // --- Block selection and property panels ---
public:
    // The jog mode, as the jog action sets and clears it.
    bool isJogActive() const;
    void setJogActive(bool on);
    // The panel the side area shows now, or null.
    QWidget* currentPanel() const;

private:
    // The panel goes first, then the side area.
    void removeSideArea();
    // --- end of block selection and property panels ---

private:
    // The one place the canvas view is made.
    mymainview* createCanvasView();
    SidePanelHost* createPanelHost();
    void setActionIcons();
    // Maps a size number to its style sheet and applies it to the
    // application when its text differs from the one in use.
    void applySheetForSizeNumber(int sizeNumber);
    static constexpr int DefaultSizeNumber = 5;

    Ui::RuvarUrovUrorurud* ui = nullptr;
    mymainview* view = nullptr;
    QUndoGroup* undogroup = nullptr;
    DesignOnShow* shown = nullptr;
    CanvasHost* centre = nullptr;
    SidePanelHost* panels = nullptr;

    // Design files, forwarded to the design file session and the replacer
    // (ruvarurovurorurud_files.cpp).
public slots:
    void createnewdesign();
    bool savecurrentdialog();
    void opendesigns(QString path);

public:
    // The resender of an opened design; the machine cycle sends through it too.
    DesignResender* designResender();
    // The design manager while it runs (null otherwise).
    Dialog* designManager() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    DesignFileSession* files = nullptr;
    DesignReplacer* replacer = nullptr;
    // --- The machine side, forwarded to the session (ruvarurovurorurud_machine.cpp) ---
public:
    bool isMarkPending() const;
    bool isSimulatePending() const;
    bool isSyncOwed() const;
    // True from the machine's first marking report until the run ends,
    // stops or the link goes: tool bars, menu bar, side area and canvas
    // are locked meanwhile.
    bool isLockedForMarking() const;
    bool areCountersUnknown() const;
    bool isConnecting() const;
    bool isEmptyDesignOwed() const;
    // The machine properties dialog while it is open.
    showmachprop* propertiesDialog() const;

public slots:
    void invokeproperties();
    // A transfer or the link failed in a way no other signal reports.
    void LinkFailure(QString reason);

private:
    // What the session asks of the window.
    void repaintDesign() override;
    void showLinkState(bool up, LinkType linkType) override;
    void showSyncAction(bool shown) override;
    // Sync is offered as the design on show's history and the machine's
    // copy say (DesignOnShow::changed).
    void showSyncState();
    void showMachineClock(const QString& battery, const QString& machineTime, bool connected) override;
    void showDisplayMode() override;
    void lockForMarking(bool locked) override;

    MachineSession* session = nullptr;
};

#endif
