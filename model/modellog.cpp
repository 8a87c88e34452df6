/*
 * Defines the logging category that the header only declares for its users.
 */
#include "modellog.h"

Q_LOGGING_CATEGORY(lcModel, "brivolte.model")
