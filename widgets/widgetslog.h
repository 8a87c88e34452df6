#ifndef WIDGETSLOG_H
#define WIDGETSLOG_H

#include <QLoggingCategory>

// Our own diagnostic lines of the common widgets: "brivolte.widgets".
Q_DECLARE_LOGGING_CATEGORY(lcWidgets)

#endif
