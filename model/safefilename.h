#ifndef SAFEFILENAME_H
#define SAFEFILENAME_H

#include <QString>

// Names that come from users, files or the machine (design and machine
// names) become file names inside a data folder. A name is safe when it
// stays a plain file name there on every common system: not empty, no path
// separators, not "." or "..", no leading ".", no control characters, none
// of < > : " | ? * and not a reserved device name (CON, PRN, AUX, NUL,
// COM1-9, LPT1-9, with or without an extension).
// A longer name (over MaxSafeFileNameBytes as UTF-8) is not safe either.
constexpr int MaxSafeFileNameBytes = 200;
bool isSafeFileName(const QString& name);

#endif
