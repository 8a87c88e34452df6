// The Unicode range table: made again by its generator it matches the
// committed file, and it is a well-formed list of Unicode 3.0's blocks.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "childprocess.h"
#include "startuptesthelpers.h"

// Runs the generator script into a temporary folder and compares its output byte for byte with the
// table in the source tree and with the copy in the program's resources. A second test parses that
// resource copy row by row, checking numbering, hexadecimal against decimal bounds, order and the
// enabled flag.
class TestLanglistcodes : public QObject
{
    Q_OBJECT

private slots:
    // The resources must be registered before a path starting with ":/" can be read.
    void initTestCase() { initStartupResources(); }

    void generatorReproducesTheCommittedTable()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("Langlistcodes.txt");
        QProcess generator;
        generator.start("python3", { BRIVOLTE_SOURCE_DIR "/resources/languages/make_langlistcodes.py", "--out", out });
        QVERIFY(testsupport::childFinishes(generator));
        QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
        const QByteArray committed =
            startuptest::readFile(BRIVOLTE_SOURCE_DIR "/resources/languages/Langlistcodes.txt");
        QCOMPARE(startuptest::readFile(out), committed);
        // Catches a program built with an older copy of the table.
        QCOMPARE(startuptest::readFile(":/Calbruneth/Languages/Langlistcodes.txt"), committed);
    }

    void tableIsOrderedDisjointAndEnablesTheShippedScripts()
    {
        const QByteArray table = startuptest::readFile(":/Calbruneth/Languages/Langlistcodes.txt");
        QVERIFY(!table.contains('\r'));
        QList<QByteArray> lines = table.split('\n');
        // The final line feed leaves an empty last element; it is removed so that the count below
        // covers rows only.
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(lines.size(), 88);
        QStringList enabled;
        // Starts below zero so that the first range, which begins at 0, passes the order check.
        int previousLast = -1;
        for (int i = 0; i < lines.size(); ++i) {
            const QList<QByteArray> fields = lines.at(i).split('|');
            QCOMPARE(fields.size(), 7);
            QCOMPARE(fields.at(0).toInt(), i + 1);
            bool ok = false;
            const int first = fields.at(3).toInt(&ok);
            QVERIFY(ok);
            const int last = fields.at(4).toInt(&ok);
            QVERIFY(ok);
            // Each bound is stored twice, in hexadecimal and in decimal: 007F and 127 in the first
            // row.
            QCOMPARE(fields.at(1).toInt(nullptr, 16), first);
            QCOMPARE(fields.at(2).toInt(nullptr, 16), last);
            // Ranges may leave gaps but must not touch the one before, so a character falls into
            // one row at most.
            QVERIFY2(first > previousLast && first <= last, lines.at(i).constData());
            previousLast = last;
            QVERIFY(fields.at(5) == "0" || fields.at(5) == "1");
            if (fields.at(5) == "1")
                enabled << QString::fromLatin1(fields.at(6));
        }
        QCOMPARE(lines.first(), QByteArray("1|0000|007F|0|127|1|Basic Latin"));
        QCOMPARE(lines.at(86), QByteArray("87|FF00|FFEF|65280|65519|0|Halfwidth and Fullwidth Forms"));
        QCOMPARE(lines.last(), QByteArray("88|FFF0|FFFD|65520|65533|0|Specials"));
        // The name Specials occurs twice, so a name does not identify a row.
        QCOMPARE(lines.at(85), QByteArray("86|FEFF|FEFF|65279|65279|0|Specials"));
        QCOMPARE(enabled,
                 QStringList({ "Basic Latin", "Latin-1 Supplement", "Cyrillic", "Devanagari", "Hiragana", "Katakana",
                               "CJK Unified Ideographs", "Hangul Syllables" }));
    }
};

QTEST_GUILESS_MAIN(TestLanglistcodes)

#include "tst_langlistcodes.moc"
