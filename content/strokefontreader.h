#ifndef STROKEFONTREADER_H
#define STROKEFONTREADER_H

#include <QByteArray>
#include <QObject>
#include <QString>

// What the two stroke-font readers (".mod"/".dot" and ".shm") share: the
// file they were loaded from, whether it was accepted, the font's top, and
// the loading from a file name or from bytes already read. Each reader
// decodes its own layout in loadFromBytes and keeps its own glyphs.
class StrokeFontReader : public QObject
{
    Q_OBJECT
public:
    ~StrokeFontReader() override;

    // The one reader of font bytes; the file loader, tests and the fuzz
    // targets all come through here. Empties the reader first; a refused
    // font leaves it empty and returns false (the reason goes to the log).
    virtual bool loadFromBytes(const QByteArray& bytes) = 0;
    // As setfontfilename, with the file's bytes already read (the font
    // cache reads them itself to tell a changed file).
    bool setfontfile(const QString& fontfilename, const QByteArray& bytes);

public slots:
    bool setfontfilename(QString fontfilename);
    double getfontdtop();
    // True only for a font that was read and accepted: a file that exists
    // but was refused as damaged is not a usable font.
    bool isvalidfont();

signals:
    void fontisnotvalid();

protected:
    explicit StrokeFontReader(QObject* parent);

    // Empties the reader (the file name stays): not loaded, top 0, and the
    // reader's own glyphs dropped through clearGlyphs.
    void clear();
    virtual void clearGlyphs() = 0;

    QString fileName;
    bool loaded = false;
    double top = 0.0;
};

#endif
