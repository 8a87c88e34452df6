// A bare Qt widgets program with one QMainWindow, run until the window's
// first paint: the peer of the start-up benchmark.
#include <QApplication>
#include <QMainWindow>

#include "firstpaint.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    FirstPaint firstPaint([&window](QWidget* painted) { return painted == &window; });
    window.show();
    return app.exec();
}
