#ifndef MODELLOG_H
#define MODELLOG_H

#include <QLoggingCategory>

// Our own diagnostic lines of the design model: "brivolte.model".
Q_DECLARE_LOGGING_CATEGORY(lcModel)

#endif
