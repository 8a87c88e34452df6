/*
 * Defines the logging category behind the widgets' diagnostic lines.
 */
#include "widgetslog.h"

Q_LOGGING_CATEGORY(lcWidgets, "brivolte.widgets")
