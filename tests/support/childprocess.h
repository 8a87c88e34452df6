#ifndef CHILDPROCESS_H
#define CHILDPROCESS_H

#include <QProcess>

namespace testsupport {

// Waits for a child program (a generator, xmllint, python) to finish its
// work, however long a loaded machine makes it take: a child that hangs is
// ended by the test function's own watchdog (QTEST_FUNCTION_TIMEOUT), which
// names the function. False when the child could not be started.
inline bool childFinishes(QProcess& child) { return child.waitForFinished(-1); }

}

#endif
