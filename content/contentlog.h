#ifndef CONTENTLOG_H
#define CONTENTLOG_H

#include <QLoggingCategory>

// Our own diagnostic lines of the marking content (fonts, text layout,
// symbols): "brivolte.content".
Q_DECLARE_LOGGING_CATEGORY(lcContent)

#endif
