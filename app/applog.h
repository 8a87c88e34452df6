#ifndef APPLOG_H
#define APPLOG_H

#include <QLoggingCategory>

// Our own diagnostic lines of the program's start, its rooms and the machine session: "brivolte.app".
Q_DECLARE_LOGGING_CATEGORY(lcApp)

#endif
