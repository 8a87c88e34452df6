#ifndef SHMFONTHANDLER_H
#define SHMFONTHANDLER_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPainterPath>
#include <QString>
#include <QVector>

// Reads ".shm" stroke fonts: a header, a directory of (code, length, offset)
// entries and five-byte steps whose coordinates carry two decimals. Fonts
// for large scripts hold thousands of glyphs, so only the directory is read
// at load; each outline is built on its first request and then kept.
// Outlines are in font units with y pointing down (the file's y negated).
class shmfonthandler : public QObject
{
    Q_OBJECT
public:
    explicit shmfonthandler(QObject* parent = nullptr);
    explicit shmfonthandler(QString fontfilename);
    ~shmfonthandler() override;

    // The one reader of font bytes, shared by the file loader, tests and
    // the fuzz target. Empties the reader first; a refused font leaves it
    // empty and returns false (the reason goes to the log). A copy of the
    // bytes is kept to build outlines from later.
    bool loadFromBytes(const QByteArray& bytes);
    // As setfontfilename, with the file's bytes already read (the font
    // cache reads them itself to tell a changed file).
    bool setfontfile(const QString& fontfilename, const QByteArray& bytes);

public slots:
    bool setfontfilename(QString fontfilename);
    QPainterPath getglyphpath(uint glyphIndex);
    double getglyphwidth(uint glyphIndex);
    double getfontdtop();
    bool isvalidfont();
    int GetGlyphNumber(int listindx);
    int GetGlyphListCount();
    bool isvalidglyph(uint glyphIndex);
    bool isdotfont();

signals:
    void fontisnotvalid();

private:
    struct Glyph
    {
        quint16 code = 0;
        quint16 length = 0;
        quint32 offset = 0;
        bool read = false;
        QByteArray strokes;
        QPainterPath path;
    };

    void clear();
    Glyph* findGlyph(uint code);
    static double getcharcode(uchar byte1, uchar byte2);

    QString fileName;
    bool loaded = false;
    QByteArray content;
    double top = 0.0;
    quint8 dotFlag = 0;
    QVector<Glyph> glyphs;
    QHash<uint, int> firstIndexOfCode;
};

#endif
