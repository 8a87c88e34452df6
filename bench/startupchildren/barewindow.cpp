// A bare Qt widgets program with one QMainWindow, shown and closed at once:
// the peer of the start-up benchmark.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.show();
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    return app.exec();
}
