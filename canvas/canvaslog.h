#ifndef CANVASLOG_H
#define CANVASLOG_H

#include <QLoggingCategory>

// Our own diagnostic lines of the canvas and its editor: "brivolte.canvas".
Q_DECLARE_LOGGING_CATEGORY(lcCanvas)

#endif
