/*
 * Defines the logging category that the panels' warnings go to.
 */
#include "panelslog.h"

Q_LOGGING_CATEGORY(lcPanels, "brivolte.panels")
