#ifndef MODFONTHANDLER_H
#define MODFONTHANDLER_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPainterPath>
#include <QString>
#include <QVector>

// Reads ".mod" stroke fonts and ".dot" dot fonts (one layout): a header, a
// table of glyph offsets and one of advance widths, then two-byte pen steps.
// Every outline is built while loading, in font units with y pointing down
// (the file's y is negated), so glyph bodies lie at negative y.
class MODFontHandler : public QObject
{
    Q_OBJECT
public:
    explicit MODFontHandler(QObject* parent = nullptr);
    explicit MODFontHandler(QString fontfilename);
    ~MODFontHandler() override;

    // The one reader of font bytes; the file loader, tests and the fuzz
    // target all come through here. Empties the reader first; a refused
    // font leaves it empty and returns false (the reason goes to the log).
    bool loadFromBytes(const QByteArray& bytes);
    // As setfontfilename, with the file's bytes already read (the font
    // cache reads them itself to tell a changed file).
    bool setfontfile(const QString& fontfilename, const QByteArray& bytes);

    // Codes 0..599 are the room the width and offset tables have.
    static constexpr int CodeRoom = 600;

public slots:
    bool setfontfilename(QString fontfilename);
    QString getfontfilename();
    QPainterPath getglyphpath(uint glyphIndex);
    double getglyphwidth(uint glyphIndex);
    double getfontdtop();
    bool isvalidfont();
    int GetGlyphNumber(int listindx);
    int GetGlyphListCount();
    bool isvalidglyph(uint glyphIndex);

signals:
    void fontisnotvalid();

private:
    struct Glyph
    {
        int code = 0;
        double width = 0.0;
        QPainterPath path;
    };

    void clear();
    const Glyph* findGlyph(uint code) const;
    int getcharcode(int ccode);

    QString fileName;
    bool loaded = false;
    double top = 0.0;
    QVector<Glyph> glyphs;
    QHash<int, int> firstIndexOfCode;
};

#endif
