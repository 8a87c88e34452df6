// The program's own start-up, run until its main window's first paint: the
// "ours" side of the start-up benchmark.
#include "firstpaint.h"
#include "ruvarurovurorurud.h"
#include "startup.h"
#include "vantuapplication.h"

int main(int argc, char** argv)
{
    VantuApplication app(argc, argv);
    FirstPaint firstPaint([](QWidget* painted) { return qobject_cast<RuvarUrovUrorurud*>(painted) != nullptr; });
    StartupOptions options;
    options.showSplash = false;
    return runStartup(options);
}
