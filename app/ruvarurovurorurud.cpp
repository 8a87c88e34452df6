#include "ruvarurovurorurud.h"

#include <QAction>
#include <QColor>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMenuBar>

#include "globals.h"
#include "machinetype.h"

namespace {
// Keeps the whole marking window in sight.
class FittedView : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QGraphicsView::resizeEvent(event);
        if (scene())
            fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
    }
};
} // namespace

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
    auto* canvas = new FittedView(this);
    canvas->setObjectName(QStringLiteral("graphicsView"));
    auto* scene = new QGraphicsScene(canvas);
    // The machine's marking window, in tenths of a millimetre.
    const double width = gMachine && gMachine->XMax() > 0 ? gMachine->XMax() * 10 : 1000;
    const double height = gMachine && gMachine->YMax() > 0 ? gMachine->YMax() * 10 : 700;
    scene->addRect(0, 0, width, height, QPen(Qt::darkGray), QBrush(Qt::white));
    // A margin of 2 mm around it.
    scene->setSceneRect(-20, -20, width + 40, height + 40);
    canvas->setBackgroundBrush(QColor(190, 190, 190));
    canvas->setScene(scene);
    return canvas;
}

