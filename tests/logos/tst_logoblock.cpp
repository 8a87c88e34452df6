// Logo blocks take their outline from the importers through the block.
#include <QtTest>

#include "commonviewfunc.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "testsupport.h"

// Applies logo files to a vector block by name and checks the path the block then holds, or that a
// refused file leaves path and name as they were. The helper sets position and size before
// ApplyLogoFile, which places the outline by them. Files a test needs are written to gDXFFolder or
// gPLTFolder first.
class tst_logoblock : public QObject
{
    Q_OBJECT
private slots:
    void init() { testsupport::resetToDefaults(); }
    void builtInShapeFitsTheBlock();
    void dxfFileBySuffix();
    void failedImportKeepsTheBlock_data();
    void failedImportKeepsTheBlock();
};

namespace {

// The caller owns the block; the tests hold it in a unique_ptr.
linecurvepathitem* logoBlock(QPointF insertion, double width, double height)
{
    auto* block = new linecurvepathitem;
    block->SetTypeofBlock(CommonFunctions::Vector);
    block->SetInsertPoint(insertion);
    block->SetWidth(width);
    block->SetHeight(height);
    return block;
}

}

void tst_logoblock::builtInShapeFitsTheBlock()
{
    std::unique_ptr<linecurvepathitem> block(logoBlock(QPointF(100, 200), 50, 50));
    QVERIFY(block->ApplyLogoFile(QStringLiteral(":Triangle1.plt")));
    QCOMPARE(block->PLTFileName(), QStringLiteral(":Triangle1.plt"));
    const QRectF bounds = block->path().boundingRect();
    // Bottom-left corner on the insertion point, fitted to the block height.
    QVERIFY(qAbs(bounds.left() - 100) < 1e-6);
    QVERIFY(qAbs(bounds.bottom() - 200) < 1e-6);
    QVERIFY(qAbs(bounds.height() - 50) < 1e-6);
}

void tst_logoblock::dxfFileBySuffix()
{
    QFile file(gDXFFolder + QStringLiteral("line.DXF"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n10\n21\n5\n31\n0\n0\nENDSEC\n0\nEOF\n");
    // Closing writes out the buffered bytes before the import opens the file by name.
    file.close();
    // Width and height 0 switch fitting off, so the line keeps its own extent of 10 by 5 and rests
    // on y = 10.
    std::unique_ptr<linecurvepathitem> block(logoBlock(QPointF(10, 10), 0, 0));
    QVERIFY(block->ApplyLogoFile(QStringLiteral("line.DXF")));
    const QRectF bounds = block->path().boundingRect();
    QVERIFY(qAbs(bounds.width() - 10) < 1e-6);
    QVERIFY(qAbs(bounds.height() - 5) < 1e-6);
    QVERIFY(qAbs(bounds.bottom() - 10) < 1e-6);
}

void tst_logoblock::failedImportKeepsTheBlock_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing PLT") << "nothere.plt" << QByteArray();
    QTest::newRow("missing DXF") << "nothere.dxf" << QByteArray();
    // This file exists but holds nothing except a pen selection, so it is read and yields no
    // outline.
    QTest::newRow("empty PLT") << "empty.plt" << QByteArray("SP1;");
    QTest::newRow("garbage DXF") << "junk.dxf" << QByteArray("not a drawing");
}

void tst_logoblock::failedImportKeepsTheBlock()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    // Rows without content get no file, which makes them the missing ones.
    if (!content.isEmpty()) {
        const QString folder = fileName.endsWith(QLatin1String(".dxf")) ? gDXFFolder : gPLTFolder;
        QFile file(folder + fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    std::unique_ptr<linecurvepathitem> block(logoBlock(QPointF(0, 0), 20, 20));
    // A good shape goes in first, so there is an outline and a name to lose.
    QVERIFY(block->ApplyLogoFile(QStringLiteral(":Square1.plt")));
    const QPainterPath before = block->path();
    QVERIFY(!block->ApplyLogoFile(fileName));
    QCOMPARE(block->path(), before);
    QCOMPARE(block->PLTFileName(), QStringLiteral(":Square1.plt"));
}

QTEST_MAIN(tst_logoblock)
#include "tst_logoblock.moc"
