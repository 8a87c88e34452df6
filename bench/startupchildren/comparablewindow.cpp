// A Qt widgets window of about what the program's main window holds, run
// until its first paint: the peer of the start-up benchmark. A menu bar of
// six menus, two tool bars of twelve icons, a status bar, a graphics view
// with text on it and two rulers with labels, a side form of twenty
// labelled fields, shown maximised.
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "firstpaint.h"

namespace {

// A ruler along one side of the view: a tick every 10 units, a number at
// every hundred.
class Ruler : public QWidget
{
public:
    // Only the thickness is fixed, at 24 pixels; the length is left to the layout, so the ruler
    // grows with the view beside it.
    explicit Ruler(Qt::Orientation orientation, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_orientation(orientation)
    {
        if (orientation == Qt::Horizontal)
            setFixedHeight(24);
        else
            setFixedWidth(24);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        // The length is read at each paint, so a resized ruler gets ticks along its whole new
        // side.
        const int length = m_orientation == Qt::Horizontal ? width() : height();
        for (int at = 0; at < length; at += 10) {
            // Hundreds are tested first because they are multiples of 50 too: 200 gets 12, 150
            // gets 8 and 130 gets 4. The ticks end at coordinate 24, the edge that faces the view
            // in the grid below.
            const int tick = at % 100 == 0 ? 12 : at % 50 == 0 ? 8 : 4;
            if (m_orientation == Qt::Horizontal)
                painter.drawLine(at, 24 - tick, at, 24);
            else
                painter.drawLine(24 - tick, at, 24, at);
            if (at % 100 != 0)
                continue;
            const QString label = QString::number(at);
            if (m_orientation == Qt::Horizontal) {
                painter.drawText(at + 2, 10, label);
            } else {
                // Moving before turning makes the label pivot on its own start: at 300 the origin
                // goes to (10, 302) and the text then runs downwards. Without the restore, the
                // later ticks would be drawn turned as well.
                painter.save();
                painter.translate(10, at + 2);
                painter.rotate(90);
                painter.drawText(0, 0, label);
                painter.restore();
            }
        }
    }

private:
    Qt::Orientation m_orientation;
};

}

// The application object comes first because widgets can't be made without it, and being declared
// first it is also destroyed last.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Comparable window"));

    const char* const menus[] = { "&File", "&Edit", "&View", "&Design", "&Machine", "&Help" };
    for (const char* title : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 8; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i + 1));
    }

    // The tool bar loop below counts to 12 by hand, so this list must keep at least twelve
    // entries.
    const QStyle::StandardPixmap icons[] = {
        QStyle::SP_FileIcon,  QStyle::SP_DirOpenIcon,   QStyle::SP_DialogSaveButton, QStyle::SP_DialogOpenButton,
        QStyle::SP_TrashIcon, QStyle::SP_ArrowLeft,     QStyle::SP_ArrowRight,       QStyle::SP_ArrowUp,
        QStyle::SP_ArrowDown, QStyle::SP_BrowserReload, QStyle::SP_MediaPlay,        QStyle::SP_MediaStop,
    };
    for (int bar = 0; bar < 2; ++bar) {
        QToolBar* tools = window.addToolBar(QStringLiteral("Tools %1").arg(bar + 1));
        // Both bars show the same icons, but the numbers run on: the second bar starts at 1 * 12 +
        // 0 + 1, "Tool 13".
        for (int i = 0; i < 12; ++i)
            tools->addAction(window.style()->standardIcon(icons[i]), QStringLiteral("Tool %1").arg(bar * 12 + i + 1));
    }
    window.statusBar()->showMessage(QStringLiteral("Ready"));

    // The window is the scene's parent because a QGraphicsView doesn't take ownership of the scene
    // it shows.
    auto* scene = new QGraphicsScene(0, 0, 1000, 700, &window);
    scene->addRect(0, 0, 1000, 700);
    scene->addText(QStringLiteral("SN 4711-0815/A"))->setPos(100, 100);
    scene->addText(QStringLiteral("LOT 20261214"))->setPos(100, 200);
    auto* drawing = new QWidget;
    auto* grid = new QGridLayout(drawing);
    // No gaps or margins, so the rulers lie directly against the view.
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(new Ruler(Qt::Horizontal), 0, 1);
    grid->addWidget(new Ruler(Qt::Vertical), 1, 0);
    grid->addWidget(new QGraphicsView(scene), 1, 1);

    auto* side = new QWidget;
    auto* form = new QFormLayout(side);
    for (int i = 0; i < 20; ++i) {
        // Even rows get a text field and odd rows a number, ten of each. The largest number is 19
        // * 1.5 = 28.5, within a spin box's default range of 0 to 99.99.
        if (i % 2 == 0) {
            form->addRow(QStringLiteral("Field %1").arg(i + 1), new QLineEdit(QStringLiteral("value %1").arg(i + 1)));
        } else {
            auto* number = new QDoubleSpinBox;
            number->setValue(i * 1.5);
            form->addRow(QStringLiteral("Number %1").arg(i + 1), number);
        }
    }

    auto* splitter = new QSplitter;
    splitter->addWidget(drawing);
    splitter->addWidget(side);
    // Spare width goes to the drawing; the form keeps the default factor of 0.
    splitter->setStretchFactor(0, 1);
    window.setCentralWidget(splitter);

    // Installed before the window is shown, so that its first paint can't be missed.
    FirstPaint firstPaint([&window](QWidget* painted) { return painted == &window; });
    window.showMaximized();
    return app.exec();
}
