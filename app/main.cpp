// The program's entry: the application object, then everything else.
#include "startup.h"
#include "vantuapplication.h"

int main(int argc, char** argv)
{
    // Nothing is drawn through OpenGL: on X11, Qt is kept from loading a GL
    // driver, whose start-up time and faults the program has no use for.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    VantuApplication app(argc, argv);
    return runStartup();
}
