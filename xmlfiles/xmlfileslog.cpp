/*
 * Defines the logging category that the XML readers write to.
 */
#include "xmlfileslog.h"

Q_LOGGING_CATEGORY(lcXmlFiles, "brivolte.xmlfiles")
