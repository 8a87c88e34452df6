// The program's own start-up, run until its main window is shown and then
// closed at once: the "ours" side of the start-up benchmark.
#include <QTimer>

#include "ruvarurovurorurud.h"
#include "startup.h"
#include "vantuapplication.h"

int main(int argc, char** argv)
{
    VantuApplication app(argc, argv);
    StartupOptions options;
    options.showSplash = false;
    options.whileRunning = [](RuvarUrovUrorurud* window) { window->close(); };
    return runStartup(options);
}
