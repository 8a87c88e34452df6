#ifndef LANGUAGESELECTION_H
#define LANGUAGESELECTION_H

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

class QTranslator;

// One data row of "LanguageList.csv".
struct LanguageRow
{
    int row = 0;             // 1 for the first line after the header; blank lines count
    int languageNumber = -1; // a QLocale::Language, -1 when not a number
    QString name;            // marks the fonts of the language; becomes gLanguage
    QString translationFile; // base name of the ".qm" in the Languages folder
    QString region;          // tells the two Chinese scripts apart
};

// The data rows of a language list: CR LF or LF line ends, the first line
// a header, text up to the first NUL. Rows of fewer than four fields are
// skipped (they keep their number).
QList<LanguageRow> parseLanguageList(const QByteArray& bytes);

// Chooses the interface language from the Languages folder's list, the
// machine's system-language flag and the software preferences' language
// index; loads its translation into translator and installs it, sets the
// default locale and gLanguage (empty when nothing matched), then makes the
// block preferences' default font one of that language when the Fonts
// folder has one. Returns true when a translation was installed.
bool selectLanguage(QTranslator* translator, const QLocale& systemLocale = QLocale::system());

// The default-font rule alone: when the block preferences' font does not
// carry gLanguage in its name, the first ".shm" font of the Fonts folder
// that does becomes the default and the block preferences are rewritten.
// Returns true when the default font changed.
bool applyDefaultFontRule();

#endif
