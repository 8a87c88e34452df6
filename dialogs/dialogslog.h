#ifndef DIALOGSLOG_H
#define DIALOGSLOG_H

#include <QLoggingCategory>

// Our own diagnostic lines of the dialogs: "brivolte.dialogs".
Q_DECLARE_LOGGING_CATEGORY(lcDialogs)

#endif
