// Icons that read their pictures when first drawn: they draw what Qt's own
// icon made from the same files draws, in every mode, state and size, and
// a picture is read only when its look is first drawn.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include "fileicon.h"

namespace {

const QString Images = QStringLiteral(BRIVOLTE_SOURCE_DIR "/resources/images/");

struct Picture
{
    QString file;
    QIcon::Mode mode;
    QIcon::State state;
};
using Pictures = QVector<Picture>;

QIcon made(QIcon icon, const Pictures& pictures)
{
    for (const Picture& picture : pictures)
        icon.addFile(Images + picture.file, QSize(), picture.mode, picture.state);
    return icon;
}

// What an icon draws into a rectangle, as a plain image.
QImage painted(const QIcon& icon, const QSize& area, QIcon::Mode mode, QIcon::State state)
{
    QImage image(area, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(), area), Qt::AlignCenter, mode, state);
    return image;
}

void writePicture(const QString& path, const QColor& colour)
{
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

} // namespace

Q_DECLARE_METATYPE(Pictures)

class tst_fileicon : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsQtIcon_data()
    {
        QTest::addColumn<Pictures>("pictures");
        QTest::newRow("one picture") << Pictures { { "Open_Green.png", QIcon::Normal, QIcon::Off } };
        QTest::newRow("checked and not") << Pictures { { "Undo-green.png", QIcon::Normal, QIcon::On },
                                                       { "Undo.png", QIcon::Normal, QIcon::Off } };
        QTest::newRow("hovered") << Pictures { { "ZoomAll.png", QIcon::Normal, QIcon::Off },
                                               { "ZoomAll-Orange.png", QIcon::Active, QIcon::Off } };
        QTest::newRow("checked only") << Pictures { { "Redo-green.png", QIcon::Normal, QIcon::On } };
        QTest::newRow("disabled only") << Pictures { { "Mark.png", QIcon::Disabled, QIcon::Off } };
        QTest::newRow("several sizes in one file") << Pictures { { "quendaric.ico", QIcon::Normal, QIcon::Off } };
        QTest::newRow("a photograph") << Pictures { { "SplashLogoVyk.jpg", QIcon::Normal, QIcon::Off } };
        QTest::newRow("two sizes") << Pictures { { "Undo-50.png", QIcon::Normal, QIcon::Off },
                                                 { "Undo.png", QIcon::Normal, QIcon::Off },
                                                 { "Undo-green-50.png", QIcon::Normal, QIcon::On },
                                                 { "Undo-green.png", QIcon::Normal, QIcon::On } };
        QTest::newRow("a missing file beside a picture")
            << Pictures { { "NoSuchPicture.png", QIcon::Normal, QIcon::Off },
                          { "Sync-green.png", QIcon::Active, QIcon::Off } };
    }

    void drawsAsQtIcon()
    {
        QFETCH(Pictures, pictures);
        const QIcon ours = made(fileIcon(), pictures);
        const QIcon qts = made(QIcon(), pictures);
        for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected }) {
            for (const QIcon::State state : { QIcon::Off, QIcon::On }) {
                const QString look = QStringLiteral("mode %1, state %2").arg(int(mode)).arg(int(state));
                QCOMPARE(ours.availableSizes(mode, state), qts.availableSizes(mode, state));
                for (const int side : { 16, 50, 96, 130 }) {
                    const QSize size(side, side);
                    const QString where = look + QStringLiteral(", %1 px").arg(side);
                    QCOMPARE(ours.actualSize(size, mode, state), qts.actualSize(size, mode, state));
                    QVERIFY2(ours.pixmap(size, mode, state).toImage() == qts.pixmap(size, mode, state).toImage(),
                             qPrintable(where));
                    QVERIFY2(painted(ours, QSize(side, side + 7), mode, state)
                                 == painted(qts, QSize(side, side + 7), mode, state),
                             qPrintable(where));
                }
            }
        }
    }

    // The file is read at the first drawing of its look, not before: one
    // written after the icon was made (and after another look was drawn)
    // is what shows.
    void readsEachPictureWhenFirstDrawn()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString off = folder.filePath(QStringLiteral("off.png"));
        const QString on = folder.filePath(QStringLiteral("on.png"));
        QIcon icon = fileIcon();
        icon.addFile(off, QSize(), QIcon::Normal, QIcon::Off);
        icon.addFile(on, QSize(), QIcon::Normal, QIcon::On);

        writePicture(off, Qt::red);
        QCOMPARE(icon.pixmap(24, QIcon::Normal, QIcon::Off).toImage().pixelColor(5, 5), QColor(Qt::red));
        writePicture(on, Qt::blue);
        QCOMPARE(icon.pixmap(24, QIcon::Normal, QIcon::On).toImage().pixelColor(5, 5), QColor(Qt::blue));
    }

    // A toolbar shows the picture made at its size, not the larger one
    // scaled down.
    void toolbarIconsDrawTheirSizesPicture()
    {
        QCOMPARE(qApp->devicePixelRatio(), 1.0);
        QCOMPARE(toolbarPicture(Images + "Sync-green.png"), Images + "Sync-green-50.png");
        QCOMPARE(toolbarPicture(Images + "SplashLogoVyk.jpg"), Images + "SplashLogoVyk.jpg");
        const QImage small = QImage(Images + "Sync-green-50.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(small.size(), QSize(50, 50));
        QCOMPARE(toolbarIcon(Images + "Sync-green.png").pixmap(50).toImage().convertToFormat(small.format()), small);
    }

    // An action's icon is shared and copied as Qt's is; a picture added to
    // a copy does not change the original.
    void copiesAreApart()
    {
        const QIcon original = fileIcon(Images + "Undo.png");
        QIcon copy = original;
        copy.addFile(Images + "Undo-green.png", QSize(), QIcon::Normal, QIcon::On);
        const QImage offLook = original.pixmap(50, QIcon::Normal, QIcon::Off).toImage();
        QCOMPARE(original.pixmap(50, QIcon::Normal, QIcon::On).toImage(), offLook);
        QVERIFY(copy.pixmap(50, QIcon::Normal, QIcon::On).toImage() != offLook);
    }
};

QTEST_MAIN(tst_fileicon)
#include "tst_fileicon.moc"
