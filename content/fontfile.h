#ifndef FONTFILE_H
#define FONTFILE_H

#include <QByteArray>
#include <QString>

#include "boundedfile.h"

// Far beyond any stroke font; a larger file is refused unread.
constexpr int MaxFontFileBytes = int(BoundedFile::FontLimit);

// Reads a whole font file (a path on disk or a ":/" resource) for the font
// readers; false, with a log line, when it cannot be opened, is no regular
// file (a device or a pipe) or is larger than MaxFontFileBytes.
bool readFontFile(const QString& fontfilename, QByteArray& bytes);

#endif
