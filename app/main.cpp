// The program's entry. Its windows are not built yet: for now it sets up the
// shared objects with their defaults and says so.
#include <QApplication>
#include <QTextStream>

#include "globals.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("1.4"));
    QApplication::setApplicationName(QStringLiteral("Brivolte V%1").arg(QApplication::applicationVersion()));
    QApplication::setOrganizationName(QStringLiteral("Sorvanek"));
    resetGlobals(QApplication::applicationDirPath());
    QTextStream(stdout) << QApplication::applicationName()
                        << ": the design model, its defaults and the machine are built; "
                           "the windows are not there yet, so there is nothing to show.\n";
    return 0;
}
