// The program's entry: the application object, then everything else.
#include "startup.h"
#include "vantuapplication.h"

int main(int argc, char** argv)
{
    VantuApplication app(argc, argv);
    return runStartup();
}
