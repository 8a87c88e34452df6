// The interface language: chosen from the language list by the machine's
// system-language flag and the system locale (CTest runs this once per
// LC_ALL), or by the language index of the software preferences; and the
// default font that follows it.
#include <QDoubleSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "createmachinexml.h"
#include "globals.h"
#include "machinetype.h"
#include "shmfonthandler.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "startuptesthelpers.h"
#include "vantuapplication.h"

using namespace startuptest;

namespace {

// Starts and quits the whole program inside the test process, once to fill a temporary data folder
// and again to see which language, locale and font it picks. prepare writes the settings between
// the runs, editList alters the language list, and startAndLook copies what it sees into this
// struct while the window is still open. The runs share the global preferences and the default
// locale, so init and prepare put the locale back before the next start.
struct Seen
{
    QString ok;       // Qt's OK button text as the installed translation gives it
    QString language; // gLanguage
    QLocale locale;   // the default locale
    QString spinText; // 1.5 in a spin box
};

Seen startAndLook()
{
    Seen seen;
    // Returns only after the window has closed, so everything of interest is copied out inside the
    // callback.
    const int exitCode = startAndQuit([&](RuvarUrovUrorurud* window) {
        seen.ok = QCoreApplication::translate("QPlatformTheme", "OK");
        seen.language = gLanguage;
        seen.locale = QLocale();
        // The box takes its number format from the locale in force, and its default two decimals
        // turn 1.5 into "1.50" or "1,50".
        QDoubleSpinBox spin(window);
        spin.setValue(1.5);
        seen.spinText = spin.text();
    });
    // Only a warning, since this function has to return a value; the callers' comparisons decide
    // the result.
    if (exitCode != 0)
        qWarning() << "start-up ended with" << exitCode;
    return seen;
}

const QString Untranslated = QStringLiteral("OK");

// With no matching row a Chinese system still gets the mainland Chinese
// translation; any other system stays untranslated.
QString noMatchOk()
{
    return QLocale::system().language() == QLocale::Chinese ? QString::fromUtf8("确定") : Untranslated;
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir* root = nullptr;
    QLocale defaultBefore;
    QString languages() const { return root->path() + "/Languages/"; }

    // A first start fills the data folder; then the language settings.
    void prepare(bool followSystem, int index)
    {
        // This run creates the files that the lines below overwrite and that editList later
        // changes.
        QCOMPARE(startAndQuit(), 0);
        gSoftDefaults->softwarelanguage = index;
        // The next start is meant to read its settings from the files, so the changed index is
        // saved and not just set in memory; the same goes for the machine's flag below.
        QVERIFY(createmachinexml().CreateSoftPrefXML(gSoftDefaults));
        gMachine->SetSystemLanguage(followSystem);
        QVERIFY(createmachinexml().CreateMXML(gMachine));
        // The first run may have set a default locale of its own. Putting it back lets the next
        // run begin as a new process would.
        QLocale::setDefault(defaultBefore);
    }

    void editList(const std::function<void(QList<QByteArray>&)>& edit, const QByteArray& lineEnd = "\r\n")
    {
        QList<QByteArray> lines = readFile(languages() + "LanguageList.csv").split('\n');
        // Trimming drops the carriage returns, so the lines can be joined again with either line
        // ending.
        for (QByteArray& line : lines)
            line = line.trimmed();
        lines.removeLast();
        edit(lines);
        QVERIFY(writeFile(languages() + "LanguageList.csv", lines.join(lineEnd) + lineEnd));
    }

private slots:
    void init()
    {
        root = new QTemporaryDir;
        QVERIFY(root->isValid());
        // Points the program at the temporary folder; it has to be set before the first start of
        // the test.
        qputenv("BRIVOLTE_HOME", QFile::encodeName(root->path()));
        // An earlier test may have left another default locale, such as Spanish, in this process.
        QLocale::setDefault(QLocale::system());
        defaultBefore = QLocale();
    }
    void cleanup()
    {
        delete root;
        root = nullptr;
    }

    void followsTheSystemLocale()
    {
        struct Expected
        {
            QString ok;
            QString language;
            QLocale::Language locale;
        };
        const QMap<QString, Expected> expectations = {
            { "es_ES", { "Aceptar", "Spanish", QLocale::Spanish } },
            { "zh_CN", { QString::fromUtf8("确定"), "CJKSimple", QLocale::Chinese } },
            { "zh_TW", { QString::fromUtf8("確定"), "CJKSimple", QLocale::Chinese } },
            { "en_US", { Untranslated, "English", QLocale::English } },
            // No row for these: nothing installed, the locale left alone.
            { "af_ZA", { Untranslated, QString(), QLocale::Afrikaans } },
            { "el_GR", { Untranslated, QString(), QLocale::Greek } },
        };
        const QString system = QLocale::system().name();
        if (!expectations.contains(system))
            QSKIP(qPrintable("no expectation for the system locale " + system + " (CTest sets LC_ALL)"));
        // With the flag set, the index must be ignored. Index 5 is Russian, which no expectation
        // names, so a start that used it would be noticed.
        prepare(true, 5);
        const Expected expected = expectations.value(system);
        const Seen seen = startAndLook();
        QCOMPARE(seen.ok, expected.ok);
        QCOMPARE(seen.language, expected.language);
        QCOMPARE(seen.locale.language(), expected.locale);
        // Without a matching row the whole locale must be untouched, not only its language.
        if (expected.language.isEmpty())
            QCOMPARE(seen.locale, defaultBefore);
    }

    void chosenByIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("spinText");
        QTest::addColumn<int>("locale");
        QTest::newRow("English") << 0 << Untranslated << "English"
                                 << "1.50" << int(QLocale::English);
        QTest::newRow("Spanish") << 1 << "Aceptar"
                                 << "Spanish"
                                 << "1,50" << int(QLocale::Spanish);
        QTest::newRow("Chinese, China") << 16 << QString::fromUtf8("确定") << "CJKSimple"
                                        << "1.50" << int(QLocale::Chinese);
        QTest::newRow("Chinese, Hong Kong") << 17 << QString::fromUtf8("確定") << "CJKSimple"
                                            << "1.50" << int(QLocale::Chinese);
        // An index without a row. The empty number text and the -1 tell the test to skip those
        // comparisons.
        QTest::newRow("beyond the list") << 30 << noMatchOk() << QString() << QString() << -1;
    }
    void chosenByIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, ok);
        QFETCH(QString, language);
        QFETCH(QString, spinText);
        QFETCH(int, locale);
        prepare(false, index);
        const Seen seen = startAndLook();
        QCOMPARE(seen.ok, ok);
        QCOMPARE(seen.language, language);
        if (locale >= 0)
            QCOMPARE(int(seen.locale.language()), locale);
        if (!spinText.isEmpty())
            QCOMPARE(seen.spinText, spinText);
        else if (QLocale::system().language() != QLocale::Chinese)
            QCOMPARE(seen.locale, defaultBefore);
    }

    void spanishNumbersOnScreenButPointsInFiles()
    {
        prepare(false, 1);
        QByteArray written;
        startAndQuit([&](RuvarUrovUrorurud*) {
            // Saved while the program runs in Spanish, so a writer that followed the locale would
            // put a comma into the file.
            gBlockPref->hatchdist = 0.25;
            createmachinexml().CreateBlockPrefXML(gBlockPref);
            written = readFile(root->path() + "/Settings/Block_Preferences.sep");
        });
        // Shows that the comma really was in force; without it the file checks would prove
        // nothing.
        QCOMPARE(QLocale().decimalPoint(), QChar(','));
        QVERIFY(written.contains("0.25"));
        QVERIFY(!written.contains("0,25"));
    }

    void listEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ok");
        QTest::addColumn<QString>("language");
        QTest::newRow("blank line shifts the rows: index 1") << "blank" << 1 << noMatchOk() << QString();
        QTest::newRow("blank line shifts the rows: index 2") << "blank" << 2 << "Aceptar"
                                                             << "Spanish";
        QTest::newRow("line feeds only") << "lf" << 1 << "Aceptar"
                                         << "Spanish";
        QTest::newRow("short row skipped") << "short" << 1 << noMatchOk() << QString();
        // A row with too few fields is not used but keeps its place, so German stays at index 2.
        QTest::newRow("short row keeps its number") << "short" << 2 << Untranslated << "German";
        // The row still sets the language name and the locale; only the texts stay untranslated.
        QTest::newRow("missing translation") << "missing" << 1 << Untranslated << "Spanish";
    }
    void listEdits()
    {
        QFETCH(QString, edit);
        QFETCH(int, index);
        QFETCH(QString, ok);
        QFETCH(QString, language);
        // Comes before the edits, because the list they change is put into the data folder by the
        // first start.
        prepare(false, index);
        if (edit == "blank")
            editList([](QList<QByteArray>& lines) { lines.insert(2, QByteArray()); });
        else if (edit == "lf")
            editList([](QList<QByteArray>&) {}, "\n");
        else if (edit == "short")
            editList([](QList<QByteArray>& lines) { lines[2] = "111,Spanish,mynewcalbruneth_es"; });
        else if (edit == "missing")
            editList([](QList<QByteArray>& lines) { lines[2] = "111,Spanish,mynewcalbruneth_none,Spain"; });
        const Seen seen = startAndLook();
        QCOMPARE(seen.ok, ok);
        QCOMPARE(seen.language, language);
        if (language == "Spanish")
            QCOMPARE(seen.locale.language(), QLocale::Spanish);
    }

    // Something that is no list in the list's place is set aside, the user
    // is told, and the shipped list chooses the language.
    void listInTheWayIsSetAsideAndTheShippedOneUsed()
    {
        prepare(false, 0);
        QVERIFY(QFile::remove(languages() + "LanguageList.csv"));
        // A folder now has the list's name, so the program can neither read it nor write a file
        // over it.
        QVERIFY(QDir().mkpath(languages() + "LanguageList.csv"));
        // Must exist before the start, since its timer answers the message box while the start-up
        // waits for it.
        MessageBoxAnswerer answerer;
        const Seen seen = startAndLook();
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts.first().contains("LanguageList.csv.damaged"), qPrintable(answerer.texts.first()));
        // Still a folder: it was renamed, not replaced by a file.
        QVERIFY(QFileInfo(languages() + "LanguageList.csv.damaged").isDir());
        QCOMPARE(readFile(languages() + "LanguageList.csv"), readFile(":/Calbruneth/Languages/LanguageList.csv"));
        QCOMPARE(seen.language, QStringLiteral("English"));
    }

    void russianGetsTheShippedCyrillicFont()
    {
        // Index 5 selects Russian.
        prepare(false, 5);
        QString fontFile;
        int fontType = 0;
        startAndQuit([&](RuvarUrovUrorurud*) {
            fontFile = gBlockPref->fontfile;
            fontType = gBlockPref->fonttype;
        });
        QCOMPARE(fontFile, QStringLiteral("Krillic Sans.shm"));
        QCOMPARE(fontType, 6);
        shmfonthandler font;
        // Loads the font itself to show that the chosen file can draw the language: a glyph must
        // be known and its path must not be empty.
        QVERIFY(font.setfontfilename(root->path() + "/Fonts/Krillic Sans.shm"));
        for (const QChar letter : QString::fromUtf8("АБВЖЩЯабвжщяйЫы0?"))
            QVERIFY2(font.isvalidglyph(letter.unicode()) && !font.getglyphpath(letter.unicode()).isEmpty(),
                     qPrintable(QString(letter)));
        // The font has no glyph for this letter, which is why the sample above leaves it out.
        QVERIFY(!font.isvalidglyph(QChar(u'Й').unicode()));
    }

    void germanDefaultFontIsTakenOnce()
    {
        prepare(false, 2);
        const QString fonts = root->path() + "/Fonts/";
        // The content does not matter for the choice, so the English font's bytes serve under all
        // three names.
        const QByteArray font = readFile(":/Calbruneth/Fonts/English Sans.shm");
        QVERIFY(writeFile(fonts + "German Sans.shm", font));
        QVERIFY(writeFile(fonts + "A German Bold.shm", font));
        QVERIFY(writeFile(fonts + "German Outline.mod", font));
        const QString blockPrefs = "Settings/Block_Preferences.sep";

        // Taken after the fonts are added so that they do not count as changes made by the
        // program.
        auto before = snapshot(root->path());
        QString fontFile;
        int fontType = 0;
        startAndQuit([&](RuvarUrovUrorurud*) {
            fontFile = gBlockPref->fontfile;
            fontType = gBlockPref->fonttype;
        });
        // Of the fonts added, the .shm file that sorts first by name is taken; German Outline.mod
        // is passed over.
        QCOMPARE(fontFile, QStringLiteral("A German Bold.shm"));
        QCOMPARE(fontType, 6);
        QCOMPARE(changedFiles(before, snapshot(root->path())), QStringList { blockPrefs });
        const QByteArray written = readFile(root->path() + "/" + blockPrefs);
        QVERIFY(written.contains("A German Bold.shm"));
        // The file keeps the decimal point although the interface runs in German.
        QVERIFY(written.contains("0.5"));
        QVERIFY(!written.contains("0,5"));

        before = snapshot(root->path());
        startAndQuit([&](RuvarUrovUrorurud*) { fontFile = gBlockPref->fontfile; });
        QCOMPARE(fontFile, QStringLiteral("A German Bold.shm"));
        // On the second start the font is already in the preferences, so no file may be rewritten,
        // not even with equal content: the snapshot also compares inode and time.
        QCOMPARE(changedFiles(before, snapshot(root->path())), QStringList());
    }
};

// A main of its own is needed because the start-up runs under VantuApplication, which QTEST_MAIN
// would not create. This one object serves all the starts in the process.
int main(int argc, char** argv)
{
    VantuApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
