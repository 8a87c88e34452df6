/*
 * Defines the logging category that canvas code passes to qCDebug.
 */
#include "canvaslog.h"

Q_LOGGING_CATEGORY(lcCanvas, "brivolte.canvas")
