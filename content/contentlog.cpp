/*
 * Gives the logging category declared in the header its single definition.
 */
#include "contentlog.h"

Q_LOGGING_CATEGORY(lcContent, "brivolte.content")
