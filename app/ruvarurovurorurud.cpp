#include "ruvarurovurorurud.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include "designobj.h"
#include "globals.h"
#include "mymainscene.h"
#include "mymainview.h"

RuvarUrovUrorurud::RuvarUrovUrorurud(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("RuvarUrovUrorurud"));
    setWindowTitle(QApplication::applicationName());
    actionQuit = new QAction(tr("Quit"), this);
    actionQuit->setObjectName(QStringLiteral("actionQuit"));
    actionQuit->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_Q));
    actionQuit->setShortcutContext(Qt::ApplicationShortcut);
    connect(actionQuit, &QAction::triggered, this, &QWidget::close);
    QMenu* fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("menuFile"));
    fileMenu->addAction(actionQuit);
    view = createCanvasView();
    setCentralWidget(view);
    resize(1024, 700);
}

RuvarUrovUrorurud::~RuvarUrovUrorurud()
{
    // The view's pool frees the blocks on show; the design it showed goes
    // with the window.
    view->removeundostack();
    view->currentdesign = nullptr;
    delete gDesign;
    gDesign = nullptr;
}

mymainview* RuvarUrovUrorurud::createCanvasView()
{
    auto* canvas = new mymainview(this);
    canvas->setObjectName(QStringLiteral("graphicsView"));
    canvas->setAccessibleName(tr("Design canvas"));
    // A new, untitled design on show until one is opened.
    if (!gDesign) {
        gDesign = new designobj;
        gDesign->SetDesignDefaults();
    }
    canvas->currentdesign = gDesign;
    canvas->mainscene->designname = gDesign->DesignName();
    canvas->initialiseundostack();
    return canvas;
}

