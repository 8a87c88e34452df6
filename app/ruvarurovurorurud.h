#ifndef RUVARUROVURORURUD_H
#define RUVARUROVURORURUD_H

#include <QByteArray>
#include <QMainWindow>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QMouseEvent>

#include "baseblockentity.h"
#include "mylistofblocks.h"
#include "nongraphicentity.h"

class QAction;
class QBoxLayout;
class QGridLayout;
class QScrollArea;
class QUndoGroup;
class mymainview;
class qRuler;
class rapidscroll;
class showmachprop;
namespace Ui {
class RuvarUrovUrorurud;
}

// The program's main window: the design canvas with its rulers, the two
// tool bars and the menus, and a side area that shows one panel at a time
// (the block list, the jog panel, the property panels).
class RuvarUrovUrorurud : public QMainWindow
{
    Q_OBJECT
public:
    explicit RuvarUrovUrorurud(QWidget* parent = nullptr);
    ~RuvarUrovUrorurud() override;

    mymainview* canvasView() const { return view; }
    QAction* quitAction() const;
    Ui::RuvarUrovUrorurud* form() const { return ui; }
    QUndoGroup* undoGroup() const { return undogroup; }
    rapidscroll* sideArea() const { return sidearea; }
    mylistofblocks* blockList() const { return listofblocks; }
    baseblockentity* selectedBlock() const { return selectedblock; }
    bool isSaveAllowed() const { return saveallowed; }
    double sideAreaWidthLimit() const { return sidewidthlimit; }
    double sideAreaHeightLimit() const { return sideheightlimit; }

    // Every path that replaces the current design asks here first: when
    // the undo group is not clean the user is asked whether to save it.
    // True: go on (clean, saved, or discarded on "No"); false: the design
    // stays (a closed box, or a save that failed).
    bool maySetAsideDesign();
    // Writes the current design to its file in the Designs folder; false
    // when nothing was written (the user was told why).
    bool savecurrentdesign();

    // The touch scroll-bar look of the side area.
    static QString sideAreaStyleSheet();

protected:
    void resizeEvent(QResizeEvent* event) override;

public slots:
    void rulermousetick(QMouseEvent* event);
    void on_noitemselected();
    void on_singleitemselected();
    void on_multipleitemselected();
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
    void DisplayProgress(int value, bool istotal, QString heading);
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

private:
    // The one place the canvas view is made.
    mymainview* createCanvasView();
    void setActionIcons();
    void connectPort();
    // Maps a size number to its style sheet and applies it to the
    // application when its text differs from the one in use.
    void applySheetForSizeNumber(int sizeNumber);
    // Arms or disarms the canvas for one of the placing tools.
    void armtool(QAction* tool, int mode, bool setoptions, bool circular, bool datamatrix, bool qrcode);
    void disarmtools();
    QList<QAction*> toolActions() const;
    // The side area, made on first use.
    rapidscroll* ensureSideArea();
    void fitMarkingWindow();
    bool sideAreaHoldsList() const;
    void selectlistrow(int row);

    Ui::RuvarUrovUrorurud* ui = nullptr;
    mymainview* view = nullptr;
    qRuler* topruler = nullptr;
    qRuler* sideruler = nullptr;
    qRuler* cornerruler = nullptr;
    QUndoGroup* undogroup = nullptr;
    QScrollArea* canvasarea = nullptr;
    QBoxLayout* sidelayout = nullptr;
    QGridLayout* gridlayout = nullptr;
    rapidscroll* sidearea = nullptr;
    QPointer<mylistofblocks> listofblocks;

    bool saveallowed = false;
    bool jogflag = false;
    bool blocklistflag = false;
    bool portrait = false;
    double sidewidthlimit = 0.0;
    double sideheightlimit = 0.0;
    QPointer<baseblockentity> selectedblock;
    QPointer<nongraphicentity> selectednongraphblock;
    bool blockselected = false;

    // --- Machine settings (ruvarurovurorurud_settings.cpp) ---
public:
    // The machine properties dialog while it is open.
    showmachprop* propertiesDialog() const;
    // Set when the Machine Properties action asked the machine for its
    // settings: the dialog opens once they have been read.
    bool openpropertiesafterread = false;

public slots:
    // Runs the machine properties dialog for the current machine; afterwards
    // a named design is saved and a connected machine's settings are read
    // again.
    void invokeproperties();

private:
    QPointer<showmachprop> propertiesdialog;
};

#endif
