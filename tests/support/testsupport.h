#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QString>

namespace testsupport {

// Resets every global object to its defaults and points the data folders
// below a fresh temporary folder (created on disk, removed at exit), and
// switches the link to loopback-only. Returns that folder.
QString resetToDefaults();

}

#endif
