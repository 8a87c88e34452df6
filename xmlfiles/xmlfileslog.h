#ifndef XMLFILESLOG_H
#define XMLFILESLOG_H

#include <QLoggingCategory>

// Our own diagnostic lines of the XML files (designs, the machine, the
// preferences, the clipboard): "brivolte.xmlfiles".
Q_DECLARE_LOGGING_CATEGORY(lcXmlFiles)

#endif
