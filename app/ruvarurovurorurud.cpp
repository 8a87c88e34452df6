#include "ruvarurovurorurud.h"

#include <QAction>
#include <QColor>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenuBar>

#include "globals.h"
#include "machinetype.h"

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

RuvarUrovUrorurud::~RuvarUrovUrorurud() = default;

QGraphicsView* RuvarUrovUrorurud::createCanvasView()
{
    auto* canvas = new QGraphicsView(this);
    canvas->setObjectName(QStringLiteral("graphicsView"));
    auto* scene = new QGraphicsScene(canvas);
    // The machine's marking window, in tenths of a millimetre.
    const double width = gMachine && gMachine->XMax() > 0 ? gMachine->XMax() * 10 : 1000;
    const double height = gMachine && gMachine->YMax() > 0 ? gMachine->YMax() * 10 : 700;
    scene->setSceneRect(0, 0, width, height);
    scene->addRect(scene->sceneRect(), QPen(Qt::darkGray), QBrush(Qt::white));
    canvas->setBackgroundBrush(QColor(190, 190, 190));
    canvas->setScene(scene);
    return canvas;
}
