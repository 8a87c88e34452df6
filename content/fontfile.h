#ifndef FONTFILE_H
#define FONTFILE_H

#include <QByteArray>
#include <QString>

// Reads a whole font file (a path on disk or a ":/" resource) for the font
// readers; false, with a log line, when it cannot be opened.
bool readFontFile(const QString& fontfilename, QByteArray& bytes);

#endif
