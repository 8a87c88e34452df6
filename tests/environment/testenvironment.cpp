// Linked into every test program, and run before its main: a test process
// depends on nothing of the user's own environment or settings.
// - Logging: tests read the program's own debug lines, so neither the
//   environment's rules (QT_LOGGING_RULES, QT_LOGGING_CONF) nor a qtlogging.ini
//   in the user's or the system's configuration folders may switch them off.
//   A test that wants other rules sets them with QLoggingCategory.
// - Settings: QSettings and every other configuration file are read from a
//   fresh folder of the process's own, so a user's link addresses never
//   reach a test, and eight copies side by side never share one.
// - OpenGL: nothing is drawn through it, so Qt's X11 plugin loads no GL
//   driver (a driver's own leaks and faults are then no test's business).
//   Children the tests start inherit all of this.
#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

struct TestEnvironment
{
    QTemporaryDir configuration { QDir::tempPath() + QStringLiteral("/brivolte-test-config-XXXXXX") };

    TestEnvironment()
    {
        qunsetenv("QT_LOGGING_RULES");
        qunsetenv("QT_LOGGING_CONF");
        if (configuration.isValid()) {
            const QByteArray folder = QFile::encodeName(configuration.path());
            qputenv("XDG_CONFIG_HOME", folder);
            qputenv("XDG_CONFIG_DIRS", folder);
        } else {
            std::fprintf(stderr, "No private configuration folder: %s\n", qPrintable(configuration.errorString()));
            std::abort();
        }
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
};

const TestEnvironment testEnvironment;

}
