// Every picture the windows name loads from the program's resources.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "childprocess.h"
#include "imageresources.h"

namespace {

// Ends in a slash so that a bare file name can be appended to it. The pattern in
// everyNamedImageLoads() spells the same prefix out again, so a new resource path has to be
// changed in both places.
const QString Images = QStringLiteral(":/Calbruneth/Images/");

// Icons of the tool bars, the connection state and the jog panel.
const char* const IconNames[] = { "InsertText-green.png",
                                  "InsertText.png",
                                  "Open_Green.png",
                                  "SaveDesign-green.png",
                                  "Settings-green.png",
                                  "InsertCurveText-green.png",
                                  "InsertCurveText.png",
                                  "Vectornew-green.png",
                                  "Vectornew-black.png",
                                  "InsertPoint-green.png",
                                  "InsertPoint.png",
                                  "Deletenew-black.png",
                                  "Deletenew-green.png",
                                  "InsertDM-green.png",
                                  "InsertDM.png",
                                  "ZoomAll.png",
                                  "ZoomAll-Orange.png",
                                  "Disconnect.png",
                                  "Connect-Black.png",
                                  "Quit_green1.png",
                                  "sorvanek.png",
                                  "ListofBlocks-green.png",
                                  "ListofBlocks.png",
                                  "Properties-green.png",
                                  "Properties.png",
                                  "Mark-darkgreen.png",
                                  "InsertSwitch-grene.png",
                                  "InsertSwitch-Black.png",
                                  "Sync-green.png",
                                  "Undo-green.png",
                                  "Undo.png",
                                  "Redo-green.png",
                                  "Redo.png",
                                  "InsertQR-green.png",
                                  "qrcode.png",
                                  "Mark.png",
                                  "Joystick-orange.png",
                                  "USB-darkgreen.png",
                                  "Wifi-green.png",
                                  "InsertBarcodePrinter.png",
                                  "Connect.png",
                                  "Disconnect-Dark Green.png",
                                  "USB-green.png",
                                  "rightarrow-black.png",
                                  "downarrow-orange.png",
                                  "toparrow-orange.png",
                                  "leftarrow-black.png" };

}

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table first, and the slot of the same name without the ending then runs once for each
// row of it.
class tst_images : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the first test, so the resources are set up before any
    // slot opens a ":/" path.
    void initTestCase() { initImageResources(); }

    void icons_data()
    {
        QTest::addColumn<QString>("name");
        // The file name doubles as the row name, so a failure report points at the icon, and a
        // name added to IconNames is tested with no further change.
        for (const char* name : IconNames)
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void icons()
    {
        QFETCH(QString, name);
        const QImage image(Images + name);
        // Has to come first: a failed load gives a null image of size 0 x 0, and a failing check
        // leaves the slot before the pixel loops.
        QVERIFY2(!image.isNull(), qPrintable(name));
        QVERIFY(image.width() >= 48 && image.width() <= 128);
        QCOMPARE(image.width(), image.height());
        // This looks at the pixel format only; an icon can have an alpha channel and still be
        // opaque everywhere, which is why the pixels are counted below.
        QVERIFY(image.hasAlphaChannel());
        // Drawn, not blank: some pixels are opaque and some are not.
        int opaque = 0;
        int clear = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                // Each comparison adds 0 or 1. Alpha runs from 0 to 255, and the values 20 to 200,
                // such as soft edges, count for neither side: 201 is opaque, 19 is clear.
                opaque += alpha > 200;
                clear += alpha < 20;
            }
        }
        // More than one row's worth of pixels is needed on both sides: a 64 x 64 icon must have at
        // least 65 opaque and 65 clear pixels out of its 4096.
        QVERIFY2(opaque > image.width() && clear > image.width(), qPrintable(name));
    }

    void iconPairsDiffer_data()
    {
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("unchecked");
        // Plain literals fit the QString columns because QTestData's operator<< turns a const
        // char* into a QString.
        QTest::newRow("text") << "InsertText-green.png"
                              << "InsertText.png";
        QTest::newRow("properties") << "Properties-green.png"
                                    << "Properties.png";
        QTest::newRow("undo") << "Undo-green.png"
                              << "Undo.png";
        QTest::newRow("zoom") << "ZoomAll-Orange.png"
                              << "ZoomAll.png";
        QTest::newRow("connection") << "Connect.png"
                                    << "Disconnect-Dark Green.png";
        QTest::newRow("usb") << "USB-green.png"
                             << "USB-darkgreen.png";
        QTest::newRow("switch") << "InsertSwitch-grene.png"
                                << "InsertSwitch-Black.png";
    }

    // The two states of a tool must be told apart at a glance.
    void iconPairsDiffer()
    {
        QFETCH(QString, checked);
        QFETCH(QString, unchecked);
        // Two images are unequal as soon as size, format or one pixel differs. Two null images are
        // equal, but a null one differs from a loaded one; that each name loads is checked by
        // icons(), whose list holds all of these names.
        QVERIFY(QImage(Images + checked) != QImage(Images + unchecked));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("banner") << "banner-fenristal-pc.jpg" << true;
        QTest::newRow("portrait splash") << "splash-portrait.jpg" << false;
        QTest::newRow("portrait splash by its start-up name") << "splash-portrait.png" << false;
        QTest::newRow("about light logo") << "SplashLogoVyk-Light.png" << false;
        QTest::newRow("about picture") << "SplashLogoVyk.jpg" << false;
    }

    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(bool, landscape);
        const QImage image(Images + name);
        QVERIFY2(!image.isNull(), qPrintable(name));
        // The shorter side decides: 400 x 600 passes, 399 x 600 does not.
        QVERIFY(qMin(image.width(), image.height()) >= 400);
        // A square picture compares as false, so it passes only in rows that expect no landscape.
        QCOMPARE(image.width() > image.height(), landscape);
    }

    void windowIcon()
    {
        // Qt reads .ico files through an image format plugin, so a null image here can also mean
        // that the plugin is not installed.
        QImage ico(Images + "quendaric.ico");
        QVERIFY(!ico.isNull());
        QVERIFY(ico.width() >= 16 && ico.width() == ico.height());
        QImage png(Images + "brivolte.png");
        QVERIFY(!png.isNull());
    }

    // Every ":/Calbruneth/Images/..." named in the sources and forms exists,
    // so a new window cannot name an icon that was never made.
    void everyNamedImageLoads()
    {
        // The name ends at a quote, a "<" or a ")", which covers C++ literals, form elements and
        // url(...) in style sheets, and it may contain spaces. Only names written out whole after
        // the prefix are found, not ones joined at run time.
        const QRegularExpression named(QStringLiteral(":/Calbruneth/Images/([^\"<)]+\\.(?:png|jpg|ico))"));
        QSet<QString> names;
        // A folder that does not exist yields no files and no error, so keep this list in step
        // with the source tree.
        for (const char* folder : { "app", "canvas", "widgets", "panels", "dialogs", "forms" }) {
            QDirIterator files(QStringLiteral(BRIVOLTE_SOURCE_DIR "/") + folder, { "*.cpp", "*.h", "*.ui" },
                               QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(file.readAll());
                auto match = named.globalMatch(text);
                while (match.hasNext())
                    names.insert(match.next().captured(1));
            }
        }
        // Proves that the scan found something; with an empty set the loop below would pass
        // without loading a single picture.
        QVERIFY(names.contains(QStringLiteral("SplashLogoVyk-Light.png")));
        for (const QString& name : names)
            QVERIFY2(!QImage(Images + name).isNull(), qPrintable(name));
    }

    // The committed pictures are what the generator makes: nobody edited
    // one by hand, and the resource list names every one of them.
    void generatorReproducesCommittedFiles()
    {
        // QSKIP leaves the slot, so without these tools the generator is not started and the test
        // counts as skipped, not failed.
        if (QStandardPaths::findExecutable(QStringLiteral("rsvg-convert")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty()
            || !QFile::exists(QStringLiteral("/usr/share/icons/Tango/scalable")))
            QSKIP("needs librsvg2-bin, imagemagick and tango-icon-theme");
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString folder = QStringLiteral(BRIVOLTE_SOURCE_DIR "/resources/images");
        QProcess generator;
        generator.start(QStringLiteral("python3"), { folder + "/make_images.py", "--out", out.path() });
        // The exit code means something only once the process has ended, so the wait comes before
        // it is read.
        QVERIFY(testsupport::childFinishes(generator));
        QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());

        // Both lists are sorted by name, since QCOMPARE compares them element by element.
        const QStringList made = QDir(out.path()).entryList(QDir::Files, QDir::Name);
        QStringList committed = QDir(folder).entryList(QDir::Files, QDir::Name);
        // These two live beside the pictures but are not generated; another such file in the
        // folder needs its own line here.
        committed.removeAll(QStringLiteral("README"));
        committed.removeAll(QStringLiteral("make_images.py"));
        // A missing or surplus picture fails here, so the loop can rely on each name being in both
        // folders.
        QCOMPARE(made, committed);
        for (const QString& name : made) {
            QFile a(out.filePath(name));
            QFile b(folder + "/" + name);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            // Compares bytes, not pixels: a picture saved again with the same look but another
            // encoding fails.
            QVERIFY2(a.readAll() == b.readAll(), qPrintable(name));
        }
    }
};

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(tst_images)
#include "tst_images.moc"
