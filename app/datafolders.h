#ifndef DATAFOLDERS_H
#define DATAFOLDERS_H

#include <QString>

// The three steps that make a fresh or damaged data folder usable. Each
// returns false with a reason (naming the folder or file) when something it
// needs could not be created or written; start-up shows the reason and ends.

// Points the ten folder paths below root (each ending in "/"), checks that
// the existing ones are writable, creates the missing ones, copies the
// translations and the language list out of the resources into Languages
// and, into a new Fonts folder, the fonts that ship for the languages.
// A file that exists is kept, except a translation this program copied
// itself, unchanged since, when the shipped one differs (the stamp file
// "ShippedTranslations.txt" in Languages records what was copied).
bool CreateDataFolders(const QString& root, QString* failure = nullptr);

// Writes each missing preference file (".sep") with its defaults.
bool CreateDefaultPrefFiles(QString* failure = nullptr);

// Writes the default machine file when the Machine folder has no ".sem".
// Needs gMachPref.
bool CreateDefaultMachineFile(QString* failure = nullptr);

// Name of the stamp file in the Languages folder.
QString shippedTranslationsStampName();

#endif
