/*
 * A file that can be read by name takes the same route as bytes already in memory: the derived
 * loadFromBytes decides whether the font is accepted.
 */
#include "strokefontreader.h"

#include <QDebug>

#include "contentlog.h"
#include "fontfile.h"

StrokeFontReader::StrokeFontReader(QObject* parent)
    : QObject(parent)
{
}

StrokeFontReader::~StrokeFontReader() = default;

void StrokeFontReader::clear()
{
    loaded = false;
    top = 0.0;
    // Pure virtual in this class, so its constructor and destructor must not call clear.
    clearGlyphs();
}

bool StrokeFontReader::setfontfilename(QString fontfilename)
{
    // Emptied before the read, so an unreadable file leaves no glyphs of the previous font.
    clear();
    fileName = fontfilename;
    QByteArray bytes;
    if (!readFontFile(fontfilename, bytes))
        return false;
    return setfontfile(fontfilename, bytes);
}

bool StrokeFontReader::setfontfile(const QString& fontfilename, const QByteArray& bytes)
{
    fileName = fontfilename;
    if (!loadFromBytes(bytes)) {
        qCDebug(lcContent) << "Font file refused:" << fontfilename;
        return false;
    }
    return true;
}

double StrokeFontReader::getfontdtop() { return top; }

bool StrokeFontReader::isvalidfont() { return loaded; }
