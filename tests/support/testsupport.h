#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QString>
#include <QStringList>

namespace testsupport {

// Resets every global object to its defaults and points the data folders
// below a fresh temporary folder (created on disk, removed at exit), and
// switches the link to loopback-only. Returns that folder.
QString resetToDefaults();

// The GL drivers this process has loaded (vendor libraries and DRI or
// Gallium drivers, not the dispatch libraries Qt links against). The program
// draws nothing through OpenGL, so on an X display this stays empty: which
// driver a machine has must never matter to a test.
QStringList loadedGlDrivers();
}

#endif
