#ifndef CREATEMACHINEXML_H
#define CREATEMACHINEXML_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

class QGraphicsItem;
class QGraphicsScene;
class baseblockentity;
class designobj;
class machineaxis;
class machinetype;
class softwaredefaults;
class standardblock;
class standarddesign;
class standardmach;
class textpathitem;
class XmlBodyWriter;

// Writes the program's XML files: a fixed head (XML declaration, DOCTYPE
// named like the root, the root), one element per value holding its text,
// fixed number forms. The design and clipboard files are written element by
// element straight into their bytes (XmlBodyWriter); the machine and
// preference files, a few dozen values each, through a DOM document. Both
// give the same layout. Built on the caller's stack for one write; holds
// nothing between calls.
//
// The file writers go through QSaveFile: the old file stays whole until the
// new one is completely on disk, and a failed write or commit returns false.
class createmachinexml : public QObject
{
    Q_OBJECT
public:
    explicit createmachinexml(QObject* parent = nullptr);
    ~createmachinexml() override;

    // Appends <tag>value</tag> to parent. The text node is made even for an
    // empty value, so the element is written with an opening and a closing
    // tag. Characters XML cannot hold are replaced first.
    void addtextelement(QDomDocument& doc, QDomElement& parent, const QString& tag, const QString& value);
    // The same for a container element; returns it so children can follow.
    QDomElement addchildelement(QDomDocument& doc, QDomElement& parent, const QString& tag, const QString& value);

    // Value forms shared by every body.
    static QString boolText(bool value);
    static QString realText(double value, int decimals = 4);
    static QString timeText(const QTime& value);
    // value with every character XML 1.0 cannot hold (control characters
    // other than tab, line feed and carriage return, unpaired surrogates,
    // U+FFFE/U+FFFF) replaced by U+FFFD.
    static QString xmlSafeText(const QString& value);
    // The root (and DOCTYPE) name for a machine or preference name: spaces
    // become "_". Only when that is still no valid XML name are the offending
    // characters replaced as well (and "_" put in front of a bad first
    // character); an empty name gives fallback.
    static QString rootName(const QString& name, const QString& fallback);

    // Writes bytes to path through QSaveFile; false when the file could not
    // be opened, written or committed (the old file is then left unchanged).
    // A private file (it holds passwords) is readable by its owner only.
    static bool saveFile(const QString& path, const QByteArray& bytes, bool privateFile = false);
    // Why the last file write failed ("No space left on device", "... is a
    // pipe and is not replaced"); empty after one that worked.
    static QString lastFailure();

    // Where the writers put their files (the readers look in the same
    // places): the Machine folder + machine name with spaces as "_" + ".sem";
    // the Settings folder + object name with spaces as "_" + ".sep".
    static QString machineFilePath(const QString& machineName);
    static QString preferenceFilePath(const QString& objectName);
    // The Designs folder + design name + ".sim"; the name is used unchanged,
    // so CreateDesignXML checks it first.
    static QString designFilePath(const QString& designName);
    // The Designs folder + "Clipboard.clp": the one clipboard file.
    static QString clipboardFilePath();

    // The clipboard documents (DOCTYPE and root "Clipboard", one "Blocks"
    // holding a "Block" per block written), for a copy made in memory. The
    // items are taken in the order given (a scene's selectedItems() order);
    // only path, logo, line and text blocks are written, everything else
    // (points, tables, handles, other items) is left out.
    QByteArray ClipboardXML(const QList<QGraphicsItem*>& selectedItems);
    QByteArray ClipboardXML(textpathitem* curitem);

public slots:
    QByteArray createMachinePropXML(machinetype* mymachine);
    bool CreateMXML(machinetype* mymachine);
    bool CreateSoftPrefXML(softwaredefaults* mysoft);
    bool CreateBlockPrefXML(standardblock* myblock);
    bool CreateDesignPrefXML(standarddesign* mydesign);
    bool CreateMachPrefXML(standardmach* mymach);
    // False, before anything is written, when the design name is no plain
    // file name (empty, a path, "..", a device name...) or the file would be
    // too large for the reader to take back; false too when the write fails.
    bool CreateDesignXML(designobj* mydesign);
    // The design file body: header, code tables, then one "Block" per block
    // in marking order (tables and other unstorable blocks left out).
    QByteArray DesignXML(designobj* mydesign);
    // The clipboard file from the blocks selected on a scene (or a list of
    // items in selection order), or from one text block. False, with the
    // old file left whole, when the file cannot be written (no Designs
    // folder, read-only, disk full).
    bool createClipboardXML(const QList<QGraphicsItem*>& selectedItems);
    bool createClipboardXML(QGraphicsScene* myscene);
    bool createClipboardXML(textpathitem* curitem);

public:
    // One "Block" element written to the open "Blocks" list: a path, point
    // or logo block; a text block; a timer, start-switch, barcode-printer or
    // serial-output block. A block of another class is left out (logged).
    void createline(baseblockentity* myblk, XmlBodyWriter& writer);
    void createtext(baseblockentity* myblk, XmlBodyWriter& writer);
    void createnongraph(baseblockentity* myblk, XmlBodyWriter& writer);

private slots:
    void createaxis(machineaxis* myaxis, QDomDocument doc, QDomElement blockElement);
    QByteArray SoftPrefXML(softwaredefaults* mysoft);
    QByteArray BlockPrefXML(standardblock* myblock);
    QByteArray DesignPrefXML(standarddesign* mydesign);
    QByteArray MachPrefXML(standardmach* mymach);

private:
    // Document head: DOCTYPE and root named rootName, the xml declaration as
    // first child. Returns the root element.
    QDomElement startDocument(QDomDocument& doc, const QString& rootName);
    // Indent of one space per level, always UTF-8 (what the declaration says).
    static QByteArray serialise(const QDomDocument& doc);
};

#endif
