#ifndef DESIGNFILES_H
#define DESIGNFILES_H

#include <QByteArray>
#include <QString>

class designobj;

// Writing, renaming and patching design files in the Designs folder, each
// with the reason of a failure for the user. Every write goes through
// QSaveFile: the old file stays whole until the new one is on disk.
namespace DesignFiles {

// Writes the design to the Designs folder + its name + ".sim". False, with
// the reason, when the name is no plain file name, the file would be too
// large to be read back, or the file cannot be written.
bool writeDesign(designobj* design, QString* reason);

// Copies the design file at source to target under the name newName, with
// the machine's flag ("FalseOrigin") cleared: only the text of those header
// elements changes (a DesignName element is added where the file has none),
// every other byte stays as it was, and the copy must read back as a design
// of that name before it is written. False, with the reason, when the source
// cannot be read as a design (readable then false: the reader's reason,
// naming the file), the copy would be too large to be opened again, or the
// target cannot be written (the old target, if any, then stays whole and no
// new file is left). Touches no shared object: it may run on any thread.
bool duplicateDesign(const QString& source, const QString& target, const QString& newName, QString* reason,
                     bool* readable);

// Gives the design file at source the name newName and stores it at target
// (which may be source itself): only the text of the header's DesignName
// element changes, escaped as the design writer escapes text; every other
// byte stays as it was. The source is removed only once the target is
// committed. False, with the reason, when the source cannot be read, holds
// no DesignName element, is no design the reader takes once renamed, or the
// target cannot be written; the source is then left alone. Touches no
// shared object: it may run on any thread.
bool renameDesign(const QString& source, const QString& target, const QString& newName, QString* reason);

// The bytes with the text of the first element tag below the root replaced
// by text (escaped as the design writer escapes it); empty when the bytes
// hold no such element or the result would not be well-formed.
QByteArray withHeaderText(const QByteArray& bytes, const QString& tag, const QString& text);

// Whether the bytes are well-formed XML within a design file's bounds; text
// then holds the text of the root's first child element named tag as the
// design reader takes it (empty when there is none).
bool headerText(const QByteArray& bytes, const QString& tag, QString* text);

// Rewrites the design file's "FalseOrigin" flag (whether the machine holds
// the design) as cleared, leaving the rest of the file as it was. True when
// the file says so afterwards (also when it said so already).
bool clearLoadedFlag(const QString& path, QString* reason);

// The message for a design that could not be saved, naming file and reason.
QString notSavedMessage(const QString& path, const QString& reason);

}

#endif
