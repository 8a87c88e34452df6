#ifndef PANELSLOG_H
#define PANELSLOG_H

#include <QLoggingCategory>

// Our own diagnostic lines of the side panels: "brivolte.panels".
Q_DECLARE_LOGGING_CATEGORY(lcPanels)

#endif
