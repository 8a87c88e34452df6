#ifndef SHMFONTHANDLER_H
#define SHMFONTHANDLER_H

#include <QByteArray>
#include <QHash>
#include <QPainterPath>
#include <QString>
#include <QVector>

#include "strokefontreader.h"

// Reads ".shm" stroke fonts: a header, a directory of (code, length, offset)
// entries and five-byte steps whose coordinates carry two decimals. Fonts
// for large scripts hold thousands of glyphs, so only the directory is read
// at load; each outline is built on its first request and then kept.
// Outlines are in font units with y pointing down (the file's y negated).
class shmfonthandler : public StrokeFontReader
{
    Q_OBJECT
public:
    explicit shmfonthandler(QObject* parent = nullptr);
    explicit shmfonthandler(QString fontfilename);
    ~shmfonthandler() override;

    // A copy of the bytes is kept to build outlines from later.
    bool loadFromBytes(const QByteArray& bytes) override;

public slots:
    QPainterPath getglyphpath(uint glyphIndex);
    double getglyphwidth(uint glyphIndex);
    int GetGlyphNumber(int listindx);
    int GetGlyphListCount();
    bool isvalidglyph(uint glyphIndex);
    bool isdotfont();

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

    void clearGlyphs() override;
    Glyph* findGlyph(uint code);
    static double getcharcode(uchar byte1, uchar byte2);

    QByteArray content;
    quint8 dotFlag = 0;
    QVector<Glyph> glyphs;
    QHash<uint, int> firstIndexOfCode;
};

#endif
