/*
 * Gives lcDialogs its one definition, so every source including the header shares it.
 */
#include "dialogslog.h"

Q_LOGGING_CATEGORY(lcDialogs, "brivolte.dialogs")
