/*
 * Settles the interface language from a comma-separated list file and then brings the default
 * block font into line with it. selectLanguage reads the file, has parseLanguageList turn it into
 * rows, and takes the first row that fits either the system locale or the stored index. That row's
 * name goes into the global gLanguage, which applyDefaultFontRule looks for in font file names, so
 * the language has to be chosen before the font rule runs.
 */
#include "languageselection.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QTranslator>

#include "applog.h"
#include "boundedfile.h"
#include "createmachinexml.h"
#include "globals.h"
#include "machinetype.h"
#include "safefilename.h"
#include "softwaredefaults.h"
#include "standardblock.h"

QList<LanguageRow> parseLanguageList(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    QString text = QString::fromUtf8(nul >= 0 ? bytes.left(nul) : bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    qDebug() << "Count of Language List " << lines.size();
    QList<LanguageRow> rows;
    for (int i = 1; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        const QStringList fields = lines.at(i).split(QLatin1Char(','));
        if (fields.size() < 4) {
            qCDebug(lcApp).noquote() << "Language list row" << i << "has fewer than four fields; skipped";
            continue;
        }
        LanguageRow row;
        row.row = i;
        bool isNumber = false;
        const int number = fields.at(0).trimmed().toInt(&isNumber, 10);
        row.languageNumber = isNumber ? number : -1;
        row.name = fields.at(1);
        row.translationFile = fields.at(2);
        row.region = fields.at(3);
        rows.append(row);
    }
    return rows;
}

bool applyDefaultFontRule()
{
    // An empty gLanguage, as after the Chinese fallback, counts as contained in any name, so the
    // font then stays as it is.
    if (!gBlockPref || gBlockPref->fontfile.contains(gLanguage))
        return false;
    // Sorting by name makes the choice repeatable: when several fonts carry the language, the
    // first in name order wins.
    const QStringList fonts =
        QDir(gFontsFolder).entryList({ QStringLiteral("*.shm"), QStringLiteral("*.SHm") }, QDir::Files, QDir::Name);
    for (const QString& font : fonts) {
        if (!font.contains(gLanguage))
            continue;
        qDebug().noquote() << "Font File Set = " << font;
        gBlockPref->fontfile = font;
        gBlockPref->fonttype = font.right(3).compare(QLatin1String("shm"), Qt::CaseInsensitive) == 0 ? 6 : 1;
        if (!createmachinexml().CreateBlockPrefXML(gBlockPref))
            qCWarning(lcApp).noquote() << "The block preferences could not be rewritten with the font" << font;
        // The font in memory has changed even when the file could not be rewritten, so the result
        // is true either way.
        return true;
    }
    return false;
}

bool selectLanguage(QTranslator* translator, const QLocale& systemLocale)
{
    const QLocale::Language language = systemLocale.language();
    const QString script = QLocale::scriptToString(systemLocale.script());
    qDebug() << "SYstem Locale Langugate" << systemLocale.language() << systemLocale.country() << systemLocale.script();
    const bool followSystem = gMachine && gMachine->IsSystemLanguage();
    const int index = gSoftDefaults ? gSoftDefaults->softwarelanguage : 0;

    // Cleared before the search, so a list that cannot be read or has no fitting row does not
    // leave an earlier language behind.
    gLanguage.clear();
    bool found = false;
    const QString listPath = gLanguagesFolder + QStringLiteral("LanguageList.csv");
    QByteArray listBytes;
    QString listFailure;
    if (BoundedFile::read(listPath, BoundedFile::LanguageListLimit, &listBytes, &listFailure)
        != BoundedFile::ReadStatus::Ok)
        qCWarning(lcApp).noquote() << BoundedFile::readFailureText(listPath, listFailure);
    else {
        for (const LanguageRow& row : parseLanguageList(listBytes)) {
            qDebug() << "Language FIle details " << row.languageNumber << row.translationFile
                     << (followSystem ? "true" : "false") << row.region;
            bool matches = false;
            if (followSystem) {
                matches = row.languageNumber == int(language);
                // The two Chinese scripts share a language number.
                if (matches && language == QLocale::Chinese)
                    matches = script.contains(row.region);
            } else {
                matches = index == row.row - 1;
            }
            if (!matches)
                continue;
            gLanguage = row.name;
            // The file name comes from the list: it never leads out of the
            // Languages folder.
            if (!isSafeFileName(row.translationFile))
                qCWarning(lcApp).noquote() << "The language list names no usable translation file in row" << row.row;
            else if (!translator->load(row.translationFile, gLanguagesFolder))
                qCInfo(lcApp).noquote() << "No translation" << row.translationFile << "in" << gLanguagesFolder;
            // A fitting row settles the language even if its translation did not load: the name,
            // the default locale and the font rule still follow it.
            QLocale::setDefault(QLocale(QLocale::Language(row.languageNumber), QLocale::AnyCountry));
            found = true;
            break;
        }
    }
    if (!found) {
        // With no fitting row only a Chinese system goes on, using a fixed translation. On other
        // systems the default locale and the font stay untouched and no translator is installed.
        if (language != QLocale::Chinese)
            return false;
        if (!translator->load(QStringLiteral("mynewcalbruneth_zh_CN"), gLanguagesFolder))
            qCInfo(lcApp).noquote() << "No translation mynewcalbruneth_zh_CN in" << gLanguagesFolder;
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::AnyCountry));
    }
    QCoreApplication::installTranslator(translator);
    applyDefaultFontRule();
    return true;
}
