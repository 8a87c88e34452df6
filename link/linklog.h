#ifndef LINKLOG_H
#define LINKLOG_H

#include <QLoggingCategory>

// Our own diagnostic lines of the machine link: "brivolte.link" (defined
// beside the link's bytes, in machinelink.cpp).
Q_DECLARE_LOGGING_CATEGORY(lcLink)

#endif
