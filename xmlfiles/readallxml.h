#ifndef READALLXML_H
#define READALLXML_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>

#include <atomic>
#include <functional>

#include "boundedfile.h"

class baseblockentity;
class designblockfactory;
class designobj;
class machinetype;
class softwaredefaults;
class standardblock;
class standarddesign;
class standardmach;
struct ParsedDesign;

// Reads the program's XML files back into their objects. Built on the
// caller's stack for one or a few reads.
//
// Every reader has a bytes entry point beside its file slot, so tests, the
// fuzz target and the program share one path. A file that is missing,
// unreadable, too large, too deeply nested or not well-formed gives the
// object's constructor defaults and one log line; a file that parses is read
// element by element, a missing element giving the empty value of its kind.
// Values read are never logged (some of them are passwords).
class readallxml : public QObject
{
    Q_OBJECT
public:
    explicit readallxml(QObject* parent = nullptr);
    ~readallxml() override;

    // Far beyond any file the program writes; refused before parsing.
    static constexpr int MaxFileBytes = 16 * 1024 * 1024;
    // Real files nest a handful of levels; anything deeper is hostile.
    static constexpr int MaxNestingDepth = 32;
    static constexpr int MaxNodes = 2000000;
    // Design files hold whole logos and many blocks. Everything the writer
    // makes takes at least 8 bytes per node, and it refuses to save a
    // design beyond the size limit, so whatever it saves opens again.
    static constexpr int MaxDesignFileBytes = 64 * 1024 * 1024;
    static constexpr int MaxDesignNodes = 10000000;
    // The machine holds at most this many blocks of a design; a file with
    // far more (MaxDesignBlocks) is refused before any block is built.
    static constexpr int MachineBlockLimit = 127;
    static constexpr int MaxDesignBlocks = 10000;

    // Why the last file or bytes read failed, to be shown inside a message:
    // the file and the cause ("No such file or directory", "it is a pipe,
    // not a plain file", "The design holds more than ..."). Like the
    // system's error texts the cause is in English. Empty after a read that
    // worked.
    QString lastFailure() const { return failure; }
    // How the last file read went (Ok also when only the bytes were read).
    BoundedFile::ReadStatus lastReadStatus() const { return lastStatus; }

    // Loads and parses a file (readxmlroot) or bytes (readxmlbytes) and
    // returns the root element, or a null element when that fails; *loaded
    // tells which. The element stays valid while this reader lives (or until
    // the next load). Whitespace-only text is kept as it stands.
    QDomElement readxmlroot(QString path, bool* loaded);
    QDomElement readxmlbytes(const QByteArray& bytes, bool* loaded);

    // Tag readers: the first element named tag anywhere below parent (document
    // order, exact name), its first child's text converted. A missing element
    // gives "", 0, 0.0; reals are doubles and "nan"/"inf" read as missing; an
    // empty time element gives a null time, a missing one the clock's time.
    static QString readtagstring(QDomElement parent, QString tag);
    static int readtagint(QDomElement parent, QString tag);
    static double readtagfloat(QDomElement parent, QString tag);
    static long readtaglong(QDomElement parent, QString tag);
    static QTime readtagtime(QDomElement parent, QString tag);

    // The first element of each name below parent (document order): what
    // the tag readers find, for every name in one walk of the tree. Many
    // tags of one element read through it keep the reading linear; each
    // look-up by parent walks the tree again.
    class TagIndex
    {
    public:
        explicit TagIndex(const QDomElement& parent);
        QDomElement element(const QString& tag) const { return first.value(tag); }

    private:
        QHash<QString, QDomElement> first;
    };
    static QString readtagstring(const TagIndex& index, const QString& tag);
    static int readtagint(const TagIndex& index, const QString& tag);
    static double readtagfloat(const TagIndex& index, const QString& tag);
    static QTime readtagtime(const TagIndex& index, const QString& tag);

    // The time of day that a missing time element reads as; tests set their
    // own, an empty function restores the wall clock.
    static void setClock(std::function<QTime()> clock);
    static QTime clockTime();

    // The design reader on bytes (see readdesignxml).
    bool readdesignbytes(const QByteArray& bytes, designobj* mydesign, designblockfactory* myGraphView = nullptr,
                         bool isloaddesign = true);
    // The design reader's first half: the file (or bytes) checked whole and
    // taken apart into its header and stored blocks, nothing built, with
    // the same refusals (a design of too many blocks is refused as its
    // first block past the limit is met). It touches no shared object, so
    // it may run on any thread; cancel, when given and set, stops it (false).
    bool parsedesignxml(const QString& filenamewithpath, ParsedDesign* parsed,
                        const std::atomic_bool* cancel = nullptr);
    bool parsedesignbytes(const QByteArray& bytes, ParsedDesign* parsed, const std::atomic_bool* cancel = nullptr);

    // What the last design read has to tell the user (logo files not found).
    QStringList designWarnings() const { return warnings; }

    // The clipboard reader on bytes (see readclipboardxml).
    QList<baseblockentity*> readclipboardbytes(const QByteArray& bytes, designblockfactory* myGraphView);

    machinetype* readmachinebytes(const QByteArray& bytes);
    softwaredefaults* readsoftwarebytes(const QByteArray& bytes);
    standardblock* readblockprefbytes(const QByteArray& bytes);
    standarddesign* readdsgprefbytes(const QByteArray& bytes);
    standardmach* readmachprefbytes(const QByteArray& bytes);

public slots:
    // Each returns a new object without parent, owned by the caller; never
    // null. The machine file's axes replace the new machine's default axes;
    // a file without any axis keeps them.
    machinetype* readmachinexml(QString filename);
    softwaredefaults* readsoftwarexml();
    standardblock* readblockprefxml();
    standarddesign* readdsgprefxml();
    standardmach* readmachprefxml();

    // Reads a design file into mydesign: the header, the code tables and one
    // block per stored "Block" (unknown types skipped), which become the
    // design's block list in file order, sort indexes 0 to n - 1. With a
    // factory and isloaddesign the blocks come from the factory, take the
    // mouse and are announced to it; otherwise they are plain blocks in
    // memory. False, leaving the design and its list untouched and building
    // no block, when the file is missing, too large or not well-formed.
    // The blocks belong to the caller (the design does not delete them).
    bool readdesignxml(QString filenamewithpath, designobj* mydesign, designblockfactory* myGraphView = nullptr,
                       bool isloaddesign = true);
    // New blocks, one per stored path, logo, line, text or non-graphic
    // "Block" of the clipboard file, in file order, made by the factory (a
    // plain block where it gives none) and ready for the mouse, on no scene,
    // announced to no one; they belong to the caller. Text blocks keep the
    // stored marking string; a logo stays a logo whether or not its file is
    // there. A missing or unreadable file, or one that fails part-way, gives
    // an empty list and leaves no block behind. delfile removes the file
    // afterwards in every case.
    QList<baseblockentity*> readclipboardxml(designblockfactory* myGraphView, bool delfile);
    // The "NameofMachine" of a design file; "" when it cannot be read.
    QString readmacnameindesign(QString filenamewithpath);
    // Whether the file asks for a password to open it, and which; a file
    // that cannot be read gives true with no password asked.
    bool readopenpassindesign(QString filenamewithpath, QString* password = nullptr, bool* ispassword = nullptr);

private:
    // Reads at most MaxFileBytes; false (and a log line) when the file is
    // missing, unreadable or larger.
    bool loadFileBytes(const QString& path, QByteArray* bytes, qint64 maxBytes = MaxFileBytes);
    QDomElement parse(const QByteArray& bytes, bool* loaded, int maxBytes, int maxNodes, int maxBlocks = 0);
    static void logDefaults(const char* what, const QString& where);

    QDomDocument document; // owns the tree behind the returned root element
    QStringList warnings;
    QString failure;
    BoundedFile::ReadStatus lastStatus = BoundedFile::ReadStatus::Ok;
};

#endif
