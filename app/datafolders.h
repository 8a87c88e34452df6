#ifndef DATAFOLDERS_H
#define DATAFOLDERS_H

#include <QString>
#include <QStringList>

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

// Writes each missing preference file (".sep") with its defaults. One that
// is there but cannot serve (not a plain file, too large, not well-formed)
// is kept beside as name + ".damaged" and written anew.
bool CreateDefaultPrefFiles(QString* failure = nullptr);

// Writes the default machine file when the Machine folder has no ".sem",
// or when the machine file the preferences name is damaged (kept beside as
// name + ".damaged"). A name in the preferences that is no plain file name
// is replaced by the default one. Needs gMachPref.
bool CreateDefaultMachineFile(QString* failure = nullptr);

// What the start has to tell the user beyond the log: damaged files set
// aside, names from files that were not used. Emptied by the call (and at
// the start of CreateDataFolders).
QStringList takeStartupNotices();

// Name of the stamp file in the Languages folder.
QString shippedTranslationsStampName();

// Name of the table the build writes beside the shipped translations in the
// program's resources: "name checksum" per line, the SHA-256 of each.
QString shippedChecksumsName();

#endif
