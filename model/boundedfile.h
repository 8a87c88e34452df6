#ifndef BOUNDEDFILE_H
#define BOUNDEDFILE_H

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// The one way files of outside bytes are read and replaced.
//
// Reading opens only a regular file (a link to one is fine), never waits
// (a pipe in the file's place would block the open for ever) and reads at
// most the limit of the kind of file; what was opened is checked again, in
// case something else took the name between the look and the open.
//
// Replacing writes a new file beside the one the path names after its links
// and renames it into place, so the old file stays whole until the new one
// is on disk. Only a regular file or a missing one is replaced: a device, a
// pipe, a socket or a folder at the end of the links is refused with the
// reason, and a link itself is never renamed over.
// A save cut short (the program killed while writing) leaves its hidden
// new file (".<name>.new-<letters>") behind: the next save of that file
// removes it.
namespace BoundedFile {

enum class ReadStatus { Ok, Missing, NotAFile, TooLarge, Unreadable };

// Limits per kind of file: far beyond anything the program writes.
constexpr qint64 PreferenceLimit = 4 * 1024 * 1024;
constexpr qint64 MachineLimit = 4 * 1024 * 1024;
constexpr qint64 LanguageListLimit = 256 * 1024;
constexpr qint64 StampLimit = 256 * 1024;
constexpr qint64 DesignLimit = 64 * 1024 * 1024;
// Shipped resources (translations, fonts) read while the data folder is set up.
constexpr qint64 ResourceLimit = 64 * 1024 * 1024;
// Stroke fonts: far beyond any real one.
constexpr qint64 FontLimit = 16 * 1024 * 1024;
// Barcode printer templates (PRN files) and the jobs filled from them.
constexpr qint64 PrinterTemplateLimit = 16 * 1024 * 1024;
// Vector files (PLT, DXF) placed as logos.
constexpr qint64 VectorFileLimit = 40 * 1000 * 1000;
// Small shipped text tables: style sheets, the Unicode range table.
constexpr qint64 TextTableLimit = 1024 * 1024;

// Reads the whole file at path into *bytes when it is a regular file of at
// most maxBytes. Otherwise *bytes is empty and *reason (when given) says why,
// naming the cause ("No such file or directory", "it is a pipe", ...).
// Resource paths (":/...") are read as well.
ReadStatus read(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* reason = nullptr);

// Replaces the file at path by bytes in one step. False, with the reason,
// when the path leads to something other than a regular file, when the
// folder it leads into is missing, or when a write fails; the old file is
// then left whole. Non-empty permissions are given to the new file before it
// takes the old one's place (a file holding passwords is never readable by
// others, not even for a moment); otherwise an existing file keeps its
// permissions and a new one gets the usual ones.
bool replace(const QString& path, const QByteArray& bytes, QString* reason = nullptr,
             QFileDevice::Permissions permissions = QFileDevice::Permissions());

// As replace, but only when the path, after its links, stays inside folder:
// a link that leads elsewhere (a file outside the folder, a device) is
// refused with the reason and nothing is written. For files the program
// names itself in one of its folders (designs, settings, logs, jobs, the
// design dump), where a link out of the folder can only be a mistake or a
// trap. Permissions as for replace.
bool replaceInFolder(const QString& folder, const QString& path, const QByteArray& bytes, QString* reason = nullptr,
                     QFileDevice::Permissions permissions = QFileDevice::Permissions());

// The path with its links followed, as far as they lead (the last link's
// target may be missing). Relative targets count from the link's folder.
// Empty when the links loop or go on too long.
QString followLinks(const QString& path);

// What stands at path, without following a final link: "a folder", "a pipe",
// "a device", "a socket", "a link", "a file", or empty when nothing does.
QString kindAt(const QString& path);

// Renames the entry at path (the link itself when it is one) to the first
// free name of path + ".damaged", path + ".damaged.1", ... and returns that
// name; empty, with the reason, when the rename fails. Nothing the entry
// points at is touched.
QString keepAside(const QString& path, QString* reason = nullptr);

// Sentences for the user, naming the file and the cause.
QString readFailureText(const QString& path, const QString& reason);

}

#endif
