/*
 * Builds the program's main window and joins its parts. The constructor makes the undo group, the
 * design on show, the canvas, the panels, the machine session and the file session, each handed
 * the ones it works with, and connects their signals to the window's slots. Each resize puts the
 * tool bars back in place, settles the size number and applies the sheet for it. The size number
 * and the jog step live in the global gSoftDefaults, which is checked for null before use and
 * written to the preferences file when a value here changes it.
 */
#include "ruvarurovurorurud.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QToolBar>
#include <QUndoGroup>
#include <QUndoStack>

#include "accessiblenames.h"
#include "accessiblenaming.h"
#include "canvashost.h"
#include "createmachinexml.h"
#include "designfilesession.h"
#include "designonshow.h"
#include "designreplacer.h"
#include "designobj.h"
#include "devicesize.h"
#include "fileicon.h"
#include "globals.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "mymainview.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "stylesheets.h"
#include "ui_ruvarurovurorurud.h"

namespace {

// The closing slash is needed: image() joins root and name with nothing between, so "Mark.png"
// becomes ":/Calbruneth/Images/Mark.png". The leading ":/" makes it a Qt resource path, where
// names must match exactly, letter case included.
const char ImageRoot[] = ":/Calbruneth/Images/";

QString image(const char* name) { return QLatin1String(ImageRoot) + QLatin1String(name); }

} // namespace

// The order of creation matters: DesignOnShow takes the undo group, DesignReplacer takes the view,
// the design on show and the panels, and both sessions take the replacer. Moving one of these up
// would hand it a pointer not yet set.
RuvarUrovUrorurud::RuvarUrovUrorurud(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::RuvarUrovUrorurud)
{
    ui->setupUi(this);
    const QString version = QCoreApplication::applicationVersion();
    setWindowTitle(QStringLiteral("Brivolte V%1").arg(version)); // not translated: the program's name
    // Quit also answers Ctrl+Q wherever the focus is.
    ui->actionQuit->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Q));
    ui->actionQuit->setShortcutContext(Qt::ApplicationShortcut);

    ui->menuHelp->menuAction()->setVisible(true);
    ui->menuHelp->hide();
    ui->menuHelp->setEnabled(false);
    ui->actionAbout->setVisible(false);

    setActionIcons();
    // Both barcode actions are only hidden: they still get icons in setActionIcons() and are still
    // handed to CanvasHost below.
    ui->actionAdd_Barcode->setVisible(false);
    ui->actionAdd_QRBarcode->setVisible(false);
    nameToolButtons(this);
    // Every form and panel opened from here names its fields by their labels.
    accessiblenaming::installOn(QCoreApplication::instance());

    undogroup = new QUndoGroup(this);
    shown = new DesignOnShow(undogroup, this);
    setWindowTitle(QApplication::applicationName());

    // These connections are made once, to the group and not to a stack: QUndoGroup passes on the
    // signals of whichever stack is active. They stand before the starting design is shown, so the
    // slots must not count on the panels, replacer or sessions made further down.
    connect(undogroup, &QUndoGroup::canRedoChanged, this, &RuvarUrovUrorurud::on_canRedoChanged);
    connect(undogroup, &QUndoGroup::canUndoChanged, this, &RuvarUrovUrorurud::on_canUndoChanged);
    connect(undogroup, &QUndoGroup::cleanChanged, this, &RuvarUrovUrorurud::cleanchanged);
    // Sync is offered as the design on show says.
    connect(shown, &DesignOnShow::changed, this, &RuvarUrovUrorurud::showSyncState);

    view = createCanvasView();
    shown->setView(view);
    shown->showStartingDesign();
    centre = new CanvasHost(this, view,
                            { ui->actionAddTextBlock, ui->actionAdd_Circular_Text, ui->actionAdd_Barcode,
                              ui->actionAdd_QRBarcode, ui->actionAdd_Logo_FIle, ui->actionAdd_Point_Block });
    panels = createPanelHost();
    replacer = new DesignReplacer(this, view, shown, panels);
    session = new MachineSession(gPort, this, shown, replacer, this);
    files = new DesignFileSession(this, view, shown, replacer, gPort);
    // The window joins the two sessions by this signal; neither is handed a pointer to the other
    // here.
    connect(files, &DesignFileSession::openedForMachine, session, &MachineSession::sendOpenedDesign);
    // Undo and Redo are set once by hand, so that they match the group even when no change signal
    // has come yet.
    on_canUndoChanged(undogroup->canUndo());
    on_canRedoChanged(undogroup->canRedo());

    ui->actionQuit->setVisible(true);
    ui->actionwifiscan->setVisible(false);

    // The jog step follows the unit; the preferences file is written only
    // when that changes it, so a start leaves an unchanged data folder alone.
    if (gSoftDefaults) {
        // With Unit clear and a stored step of 1.0 nothing is written; with Unit set, the same 1.0
        // is replaced by 0.04 and the file is written.
        const double step = gSoftDefaults->Unit ? 0.04 : 1.0;
        if (gSoftDefaults->xyzloc != step) {
            gSoftDefaults->xyzloc = step;
            createmachinexml writer;
            writer.CreateSoftPrefXML(gSoftDefaults);
        }
    }

    MachineStatusChanged();
    ChangeDisplayMode();
}

RuvarUrovUrorurud::~RuvarUrovUrorurud()
{
    // Nothing shows the Sync state any more: the design goes, with its
    // blocks and history, without being compared with the machine's.
    disconnect(shown, nullptr, this, nullptr);
    // This must come before the members go: the objects parented to the window are deleted only
    // after this body, by the base class destructor.
    shown->replace(nullptr);
    // This frees only the structure of pointers; the widgets it names are children of the window
    // and go with it.
    delete ui;
}

// Mouse and selection signals come from the view itself, changes to blocks from its editor. The
// editor is used as soon as the view is constructed, so mymainview's constructor has to create it.
mymainview* RuvarUrovUrorurud::createCanvasView()
{
    auto* canvas = new mymainview(this);
    canvas->setObjectName(QStringLiteral("graphicsView"));
    canvas->setAccessibleName(tr("Design canvas"));

    connect(canvas, &mymainview::mousemoved, this, &RuvarUrovUrorurud::rulermousetick);
    connect(canvas, &mymainview::noitemselected, this, &RuvarUrovUrorurud::on_noitemselected);
    connect(canvas, &mymainview::multipleitemselected, this, &RuvarUrovUrorurud::on_multipleitemselected);
    connect(canvas, &mymainview::singleitemselected, this, &RuvarUrovUrorurud::on_singleitemselected);
    connect(canvas->editor, &designeditor::graphitemdrawn, this, &RuvarUrovUrorurud::graphitemdrawn);
    connect(canvas->editor, &designeditor::graphitemcreated, this, &RuvarUrovUrorurud::graphitemcreated);
    connect(canvas->editor, &designeditor::updatevalues, this, &RuvarUrovUrorurud::updatevalues);
    connect(canvas->editor, &designeditor::objremovescene, this, &RuvarUrovUrorurud::objremovescene);
    connect(canvas->editor, &designeditor::objinsertscene, this, &RuvarUrovUrorurud::objinsertscene);
    // A deleted block that an undo brings back, with its marking position.
    connect(canvas->editor, &designeditor::objinsertsceneat, this, &RuvarUrovUrorurud::objinsertsceneat);
    connect(canvas->editor, &designeditor::showstatusmessage, this, &RuvarUrovUrorurud::showstatusmessage);

    canvas->setDragMode(QGraphicsView::ScrollHandDrag);
    // With this policy the context menu is made of the actions added to the view itself.
    canvas->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A scene smaller than the view stays in the top left corner instead of being centred, which
    // is Qt's default.
    canvas->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    canvas->setFrameShape(QFrame::NoFrame);
    return canvas;
}

// Each picture is read when its action is first drawn in that look: most
// checked, hovered and hidden looks are never needed at start.
void RuvarUrovUrorurud::setActionIcons()
{
    // Actions with one picture for all looks.
    const struct
    {
        QAction* action;
        const char* file;
    } single[] = {
        { ui->actionOpen_Design, "Open_Green.png" },
        { ui->actionSave_Design, "SaveDesign-green.png" },
        { ui->actionMachine_Properties, "Settings-green.png" },
        { ui->actionErase_Block, "Deletenew-black.png" },
        { ui->actionQuit, "Quit_green1.png" },
        { ui->actionAbout, "sorvanek.png" },
        { ui->actionErase_Block_1, "Deletenew-green.png" },
        { ui->actionSimulate_Design, "Mark-darkgreen.png" },
        { ui->actionSync, "Sync-green.png" },
        { ui->actionAbout_2, "sorvanek.png" },
        { ui->actionMark_Design, "Mark.png" },
        { ui->actionJogging, "Joystick-orange.png" },
        { ui->actionUSBConnect, "USB-darkgreen.png" },
        { ui->actionwifiscan, "Wifi-green.png" },
        { ui->actionInsert_Barcode_Printer_Block, "InsertBarcodePrinter.png" },
    };
    for (const auto& entry : single)
        entry.action->setIcon(toolbarIcon(image(entry.file)));

    // Actions whose picture changes while the pointer is over them: the normal picture comes first
    // in a row, the active one second.
    const struct
    {
        QAction* action;
        const char* normal;
        const char* active;
    } withActive[] = {
        { ui->actionZoom_All, "ZoomAll.png", "ZoomAll-Orange.png" },
        { ui->actionConnect_Device, "Disconnect.png", "Connect-Black.png" },
    };
    for (const auto& entry : withActive) {
        QIcon icon = fileIcon();
        icon.addFile(toolbarPicture(image(entry.normal)), QSize(), QIcon::Normal, QIcon::Off);
        icon.addFile(toolbarPicture(image(entry.active)), QSize(), QIcon::Active, QIcon::Off);
        entry.action->setIcon(icon);
    }

    // Actions with a picture for each state, the checked one first in a row. Qt draws the On
    // picture only for a checked action, so one that is not checkable keeps its Off picture.
    const struct
    {
        QAction* action;
        const char* on;
        const char* off;
    } twoState[] = {
        { ui->actionAddTextBlock, "InsertText-green.png", "InsertText.png" },
        { ui->actionAdd_Circular_Text, "InsertCurveText-green.png", "InsertCurveText.png" },
        { ui->actionAdd_Logo_FIle, "Vectornew-green.png", "Vectornew-black.png" },
        { ui->actionAdd_Point_Block, "InsertPoint-green.png", "InsertPoint.png" },
        { ui->actionAdd_Barcode, "InsertDM-green.png", "InsertDM.png" },
        { ui->actionListview, "ListofBlocks-green.png", "ListofBlocks.png" },
        { ui->actionProperties, "Properties-green.png", "Properties.png" },
        { ui->actionStartSwitch, "InsertSwitch-grene.png", "InsertSwitch-Black.png" },
        { ui->actionUndo, "Undo-green.png", "Undo.png" },
        { ui->actionRedo, "Redo-green.png", "Redo.png" },
        { ui->actionAdd_QRBarcode, "InsertQR-green.png", "qrcode.png" },
    };
    for (const auto& entry : twoState) {
        QIcon icon = fileIcon();
        icon.addFile(toolbarPicture(image(entry.on)), QSize(), QIcon::Normal, QIcon::On);
        icon.addFile(toolbarPicture(image(entry.off)), QSize(), QIcon::Normal, QIcon::Off);
        entry.action->setIcon(icon);
    }
}

// Uses view and centre without a check, so both must be set before the first resize event arrives.
void RuvarUrovUrorurud::resizeEvent(QResizeEvent*)
{
    int sizeNumber = DefaultSizeNumber;
    view->mainscene->clearSelection();
    centre->setSideBySide();

    // Taking the bars out and adding them again returns each to its own side, wherever it was
    // moved. removeToolBar() also hides a bar and addToolBar() does not show it again, hence the
    // show() calls below.
    removeToolBar(ui->drawtoobar);
    removeToolBar(ui->toolBar);
    addToolBar(Qt::LeftToolBarArea, ui->drawtoobar);
    addToolBar(Qt::TopToolBarArea, ui->toolBar);

    ui->actionErase_Block_1->setVisible(false);
    ui->actionErase_Block->setVisible(true);
    ui->actionAbout->setVisible(false);
    ui->actionAbout_2->setVisible(true);

    update();
    updateGeometry();

    const int w = width();
    const int h = height();
    ui->toolBar->resize(h / 17, h / 16);
    ui->drawtoobar->resize(h / 8, int(h / 9.5));
    ui->toolBar->show();
    ui->drawtoobar->show();

    // The bars as the window lays them out, not the sizes just asked for
    // (the layout gives the top bar the window's width): the side area may
    // take half of it.
    if (layout())
        layout()->activate();
    // The width must be read after the layout has run: at a height of 1020 the resize above asks
    // for a bar 1020 / 17 = 60 wide, which would limit the side area to 30, while a bar laid out
    // 1200 wide gives 600.
    centre->setSideAreaWidthLimit(ui->toolBar->width() / 2.0);

    qDebug() << "iosdevicenumber " << sizeNumber << w << h;
    if (gSoftDefaults) {
        // A stored number below 1 counts as not chosen: it is replaced by DefaultSizeNumber and
        // saved. A stored 3 is kept and wins over the default. Without gSoftDefaults the default
        // is used and nothing is saved.
        if (gSoftDefaults->ShowRapidScreen < 1) {
            gSoftDefaults->ShowRapidScreen = sizeNumber;
            createmachinexml writer;
            writer.CreateSoftPrefXML(gSoftDefaults);
        }
        sizeNumber = gSoftDefaults->ShowRapidScreen;
    }
    qDebug() << "iosdevicenumber again" << sizeNumber << w << h;
    gDeviceSize = sizeNumber;

    applySheetForSizeNumber(sizeNumber);

    // The whole marking window, once the layout has settled. Not the zoom-all
    // button's action: that one switches between two fits on each call, so a
    // dragged window edge would flip the zoom on every resize.
    centre->fitMarkingWindowLater();
}

// Follows the same rule as resizeEvent() but stores nothing: a stored 0 or missing preferences
// give DefaultSizeNumber, a stored 3 gives 3. Keep the two in step, or callers get a number other
// than the one the sheet was applied for.
int RuvarUrovUrorurud::sizeNumberInUse()
{
    return gSoftDefaults && gSoftDefaults->ShowRapidScreen >= 1 ? gSoftDefaults->ShowRapidScreen : DefaultSizeNumber;
}

// Passes the number on unchecked. The caller sees to gDeviceSize and the preferences, as
// resizeEvent() does before this call.
void RuvarUrovUrorurud::applySheetForSizeNumber(int sizeNumber) { applySizeSheet(sizeNumber); }
