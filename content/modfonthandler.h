#ifndef MODFONTHANDLER_H
#define MODFONTHANDLER_H

#include <QByteArray>
#include <QHash>
#include <QPainterPath>
#include <QString>
#include <QVector>

#include "strokefontreader.h"

// Reads ".mod" stroke fonts and ".dot" dot fonts (one layout): a header, a
// table of glyph offsets and one of advance widths, then two-byte pen steps.
// Every outline is built while loading, in font units with y pointing down
// (the file's y is negated), so glyph bodies lie at negative y.
class MODFontHandler : public StrokeFontReader
{
    Q_OBJECT
public:
    explicit MODFontHandler(QObject* parent = nullptr);
    explicit MODFontHandler(QString fontfilename);
    ~MODFontHandler() override;

    bool loadFromBytes(const QByteArray& bytes) override;

    // Codes 0..599 are the room the width and offset tables have.
    static constexpr int CodeRoom = 600;

public slots:
    QString getfontfilename();
    QPainterPath getglyphpath(uint glyphIndex);
    double getglyphwidth(uint glyphIndex);
    int GetGlyphNumber(int listindx);
    int GetGlyphListCount();
    bool isvalidglyph(uint glyphIndex);

private:
    struct Glyph
    {
        int code = 0;
        double width = 0.0;
        QPainterPath path;
    };

    void clearGlyphs() override;
    const Glyph* findGlyph(uint code) const;
    int getcharcode(int ccode);

    QVector<Glyph> glyphs;
    QHash<int, int> firstIndexOfCode;
};

#endif
