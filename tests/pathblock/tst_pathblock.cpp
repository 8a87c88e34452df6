// The path block's values: defaults of a new block, the force-code /
// aspect-lock / custom-size triple, the logo file, line edits, rotation and
// table rows and columns.
#include <QtTest>

#include "globals.h"
#include "linecurvepathitem.h"
#include "standardblock.h"
#include "testsupport.h"

// Exercises the path block through direct calls to its setters and slots, with no scene or mouse.
// Setters store a value in the block, while the slots that change force code, aspect, logo file,
// angle and line points emit a signal with the proposed value and leave the block as it was. The
// table calls differ in that they change the stored rows and columns at once. New blocks take
// values from global preferences, so these are reset before each test. The data-driven tests pair
// a table of rows with one function that runs once per row.
Q_DECLARE_METATYPE(QPainterPath)

namespace {

// Built from a polygon so that a line whose ends meet keeps both points.
QPainterPath segment(QPointF from, QPointF to)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF> { from, to }));
    return path;
}

// One changeforcecode signal as received, without its block pointer, which the receiving lambda
// checks on arrival.
struct Emitted
{
    int code;
    bool aspect;
    bool custom;
};

}

class tst_pathblock : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and each data row, so a preference altered by
    // one test, such as the column width of 12, does not reach the next.
    void init() { testsupport::resetToDefaults(); }
    // The importer is a static hook shared by all blocks, and the one installed in logoFile
    // captures a local string by reference. Clearing it here, even after a failed check, keeps it
    // from being called once that string is gone.
    void cleanup() { linecurvepathitem::setLogoImageFunction({}); }

    void newBlockDefaults();
    void forceCodeTriple_data();
    void forceCodeTriple();
    void logoFile();
    void lineEdits_data();
    void lineEdits();
    void changeAngleEmitsOnly();
    void tableRowsSequence();
    void tableResizing_data();
    void tableResizing();
    void tableColumns();
};

void tst_pathblock::newBlockDefaults()
{
    // These must be set before the block is constructed, because the checks below expect a new
    // block to start with them.
    gBlockPref->markblock = false;
    gBlockPref->aspect = false;
    gBlockPref->angle = 30.0;
    gBlockPref->EMForceCode = 4;
    linecurvepathitem block;
    QCOMPARE(block.isMarkEnabled(), false);
    QCOMPARE(block.isAspectRatio(), false);
    QCOMPARE(block.Angle(), 30.0);
    QCOMPARE(block.ForceCode(), 4);
    QCOMPARE(block.isPlaced, false);
    QCOMPARE(block.isNodesVisible, false);
    QCOMPARE(block.PLTFileName(), QString());
    QCOMPARE(block.IsCustomPLTSize(), false);
    QCOMPARE(block.TableNumofrows(), 0);
    QCOMPARE(block.TableNumofcolumns(), 0);
    QCOMPARE(block.isRowHeightEqual(), false);
    QCOMPARE(block.isColumnWidthEqual(), false);
    QCOMPARE(block.TableHortzLineLength(), 0.0);
    QCOMPARE(block.TableVertLineLength(), 0.0);
    // A new block can be neither selected nor moved until the caller enables it, which is why
    // tests that need a placed block switch both on.
    QVERIFY(!(block.flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(block.flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(block.flags() & QGraphicsItem::ItemSendsGeometryChanges);

    // With both sizes set to zero, the 30 and 40 read back below can come only from the bounds of
    // the path, which runs from (0, 0) to (30, 40).
    block.setmyPath(segment(QPointF(0, 0), QPointF(30, 40)));
    block.SetWidth(0);
    block.SetHeight(0);
    block.SetItemMovable(true);
    QVERIFY(block.flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(block.Width(), 30.0);
    QCOMPARE(block.Height(), 40.0);
}

// The block starts with force code 6, lock on, custom size off; each slot
// reports the one changed value with the two current ones and stores nothing.
void tst_pathblock::forceCodeTriple_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("aspect");
    QTest::addColumn<bool>("custom");
    QTest::newRow("force code") << "ChangeTheForceCode" << 12 << true << false;
    QTest::newRow("aspect lock") << "ChangeAspect" << 6 << false << false;
    QTest::newRow("custom logo size") << "ChangeCustomPLTSize" << 6 << true << true;
}

void tst_pathblock::forceCodeTriple()
{
    QFETCH(QString, slot);
    QFETCH(int, code);
    QFETCH(bool, aspect);
    QFETCH(bool, custom);
    linecurvepathitem block;
    block.SetForceCode(6);
    block.SetAspect(true);
    QList<Emitted> emitted;
    // A failed QCOMPARE returns from the lambda alone, so a wrong target also skips the append and
    // the count check further down fails too.
    connect(&block, &linecurvepathitem::changeforcecode, [&](linecurvepathitem* target, int c, bool a, bool s) {
        QCOMPARE(target, &block);
        emitted.append({ c, a, s });
    });

    // The slots are called by name through the meta-object, which returns false if no slot has
    // that name and argument type. The byte array has to outlive the calls because constData
    // points into it.
    const QByteArray name = slot.toLatin1();
    if (slot == "ChangeTheForceCode")
        QVERIFY(QMetaObject::invokeMethod(&block, name.constData(), Q_ARG(int, 12)));
    else if (slot == "ChangeAspect")
        QVERIFY(QMetaObject::invokeMethod(&block, name.constData(), Q_ARG(bool, false)));
    else
        QVERIFY(QMetaObject::invokeMethod(&block, name.constData(), Q_ARG(bool, true)));

    QCOMPARE(emitted.size(), 1);
    QCOMPARE(emitted.first().code, code);
    QCOMPARE(emitted.first().aspect, aspect);
    QCOMPARE(emitted.first().custom, custom);
    // The block still holds its starting values, although the signal carried a new one.
    QCOMPARE(block.ForceCode(), 6);
    QCOMPARE(block.isAspectRatio(), true);
    QCOMPARE(block.IsCustomPLTSize(), false);
}

// Only a logo block asks for another file; the file is imaged through the
// importer the program installs, and without one nothing changes.
void tst_pathblock::logoFile()
{
    linecurvepathitem block;
    QSignalSpy asked(&block, &linecurvepathitem::changepltfile);
    block.SetTypeofBlock(CommonFunctions::Rectangle);
    block.UpdatePLTImage(QStringLiteral(":STAR.plt"));
    QCOMPARE(asked.count(), 0);
    block.SetTypeofBlock(CommonFunctions::Vector);
    block.UpdatePLTImage(QStringLiteral(":STAR.plt"));
    QCOMPARE(asked.count(), 1);
    // Argument 0 of the signal is the block and argument 1 the requested file name.
    QCOMPARE(asked.first().at(1).toString(), QStringLiteral(":STAR.plt"));
    QCOMPARE(block.PLTFileName(), QString());

    // The two-element path is there to show that a refused logo leaves the old outline in place.
    block.setmyPath(segment(QPointF(0, 0), QPointF(5, 5)));
    QVERIFY(!block.ApplyLogoFile(QStringLiteral("logo.dxf")));
    QCOMPARE(block.path().elementCount(), 2);

    QString seen;
    // The importer itself stores the file name in the block, so the name checked at the end comes
    // from this call to SetPLTFile.
    linecurvepathitem::setLogoImageFunction([&seen](linecurvepathitem* target, const QString& name) {
        seen = name;
        target->SetPLTFile(name);
        return true;
    });
    QVERIFY(block.ApplyLogoFile(QStringLiteral("logo.dxf")));
    QCOMPARE(seen, QStringLiteral("logo.dxf"));
    QCOMPARE(block.PLTFileName(), QStringLiteral("logo.dxf"));
}

// A line from (10, 20) to (40, 60), 50 long, unless the row says otherwise.
void tst_pathblock::lineEdits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("emits");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("second");

    const QPainterPath line = segment(QPointF(10, 20), QPointF(40, 60));
    const int lineType = CommonFunctions::Line;
    QTest::newRow("first point") << lineType << line << "first" << 0.0 << true << QPointF(0, 0) << QPointF(40, 60);
    QTest::newRow("second point") << lineType << line << "second" << 0.0 << true << QPointF(10, 20) << QPointF(0, 0);
    // The first point stays and the second moves along the line's direction, (30, 40) / 50 = (0.6,
    // 0.8). Length 100 gives (10 + 60, 20 + 80) = (70, 100), and length 5 in the next row gives
    // (13, 24).
    QTest::newRow("longer") << lineType << line << "length" << 100.0 << true << QPointF(10, 20) << QPointF(70, 100);
    QTest::newRow("shorter") << lineType << line << "length" << 5.0 << true << QPointF(10, 20) << QPointF(13, 24);
    // Coinciding points give no direction to stretch along, so the signal is still sent but
    // carries both points unchanged.
    QTest::newRow("points coincide") << lineType << segment(QPointF(7, 7), QPointF(7, 7)) << "length" << 50.0 << true
                                     << QPointF(7, 7) << QPointF(7, 7);
    QTest::newRow("length not a number") << lineType << line << "length" << qQNaN() << false << QPointF() << QPointF();
    // A path built from a single point has one element, so there is no second point to change.
    QTest::newRow("one point only") << lineType << QPainterPath(QPointF(1, 1)) << "second" << 0.0 << false << QPointF()
                                    << QPointF();
    QTest::newRow("empty path") << lineType << QPainterPath() << "length" << 10.0 << false << QPointF() << QPointF();
    QPainterPath polyline = line;
    polyline.lineTo(80, 60);
    QTest::newRow("a polyline keeps its points")
        << int(CommonFunctions::PolyLine) << polyline << "first" << 0.0 << false << QPointF() << QPointF();
}

void tst_pathblock::lineEdits()
{
    QFETCH(int, type);
    QFETCH(QPainterPath, path);
    QFETCH(QString, edit);
    QFETCH(double, value);
    QFETCH(bool, emits);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);

    linecurvepathitem block;
    block.SetTypeofBlock(CommonFunctions::entities(type));
    block.setmyPath(path);
    QList<QPainterPath> emitted;
    connect(&block, &linecurvepathitem::entitytransform,
            [&emitted](linecurvepathitem*, QPainterPath p) { emitted.append(p); });

    if (edit == "first")
        block.ChangeFirstLinePoint(QPointF(0, 0));
    else if (edit == "second")
        block.ChangeSecondLinePoint(QPointF(0, 0));
    else
        block.ChangeLength(value);

    QCOMPARE(emitted.size(), emits ? 1 : 0);
    // The edit goes out in the signal and the block's own path stays as it was, whether or not
    // anything was emitted.
    QCOMPARE(block.path(), path);
    // Rows that emit nothing carry empty points as fillers, which must not be compared.
    if (!emits)
        return;
    const QPainterPath result = emitted.first();
    QCOMPARE(result.elementCount(), 2);
    QCOMPARE(QPointF(result.elementAt(0)), first);
    QCOMPARE(QPointF(result.elementAt(1)), second);
}

void tst_pathblock::changeAngleEmitsOnly()
{
    linecurvepathitem block;
    block.SetTypeofBlock(CommonFunctions::Rectangle);
    block.SetAngle(10);
    QSignalSpy turned(&block, &linecurvepathitem::entityanglechange);
    block.ChangeAngle(45);
    // An infinite angle is refused, so the count stays at one.
    block.ChangeAngle(qInf());
    QCOMPARE(turned.count(), 1);
    QCOMPARE(turned.first().at(1).toDouble(), 45.0);
    QCOMPARE(block.Angle(), 10.0);
}

// Three rows on an empty table, then equal heights, a
// fourth row continuing the last height, an index past the end.
void tst_pathblock::tableRowsSequence()
{
    linecurvepathitem table;
    table.SetTypeofBlock(CommonFunctions::Table);
    table.ChangeTablenumofrows(3);
    QCOMPARE(table.TableNumofrows(), 3);
    // New rows take the default height of 10, and an index past the last row reads as 0. The total
    // is 3 x 10 = 30.
    QCOMPARE(table.RowHeight(0), 10.0);
    QCOMPARE(table.RowHeight(2), 10.0);
    QCOMPARE(table.RowHeight(3), 0.0);
    QCOMPARE(table.TableVertLineLength(), 30.0);

    // With equal heights on, setting one row sets them all, and an added row takes the same
    // height.
    table.SetRowHeightEqual(true);
    QVERIFY(table.SetRowHeight(1, 7.5));
    QCOMPARE(table.RowHeight(0), 7.5);
    QCOMPARE(table.RowHeight(2), 7.5);
    table.AddRowstoTable();
    QCOMPARE(table.RowHeight(3), 7.5);
    // Adding rows extends the list of heights but leaves the row count at 3.
    QCOMPARE(table.TableNumofrows(), 3);
    QVERIFY(!table.SetRowHeight(5, 7.5));
    QVERIFY(!table.SetRowHeight(-1, 7.5));
    // The length is the sum of the stored heights, the added row included: 4 x 7.5 = 30, where
    // three rows would give 22.5.
    QCOMPARE(table.TableVertLineLength(), 30.0);

    table.SetRowHeightEqual(false);
    QVERIFY(table.SetRowHeight(0, 2.0));
    QCOMPARE(table.RowHeight(1), 7.5);
    // With equal heights off, the rows added at indexes 4 and 5 get the default 10 instead of the
    // last height, 7.5.
    table.AddRowstoTable(2);
    QCOMPARE(table.RowHeight(5), 10.0);
}

// Row heights 1, 2, 3 (unequal) before each change.
void tst_pathblock::tableResizing_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<double>>("heights");
    QTest::newRow("fewer rows") << "rows" << 1 << 1 << QList<double> { 1 };
    QTest::newRow("no rows") << "rows" << 0 << 0 << QList<double> {};
    // The count is stored as given, even when negative, while the list of heights ends up empty.
    QTest::newRow("negative rows") << "rows" << -2 << -2 << QList<double> {};
    QTest::newRow("more rows") << "rows" << 5 << 5 << QList<double> { 1, 2, 3, 10, 10 };
    QTest::newRow("same rows") << "rows" << 3 << 3 << QList<double> { 1, 2, 3 };
    // Removal takes heights from the end and leaves the row count at 3. Asking for more than there
    // are empties the list, and a negative count does nothing.
    QTest::newRow("remove two") << "remove" << 2 << 3 << QList<double> { 1 };
    QTest::newRow("remove more than there are") << "remove" << 9 << 3 << QList<double> {};
    QTest::newRow("remove a negative count") << "remove" << -1 << 3 << QList<double> { 1, 2, 3 };
    QTest::newRow("add a negative count") << "add" << -1 << 3 << QList<double> { 1, 2, 3 };
}

void tst_pathblock::tableResizing()
{
    QFETCH(QString, change);
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(QList<double>, heights);
    linecurvepathitem table;
    table.ChangeTablenumofrows(3);
    for (int i = 0; i < 3; ++i)
        QVERIFY(table.SetRowHeight(i, i + 1));

    if (change == "rows")
        table.ChangeTablenumofrows(count);
    else if (change == "remove")
        table.RemoveRowsfromTable(count);
    else
        table.AddRowstoTable(count);

    QCOMPARE(table.TableNumofrows(), rows);
    QList<double> actual;
    // An index past the end reads as 0, which ends the loop. This works because no row here has a
    // height of zero.
    for (int i = 0; table.RowHeight(i) != 0.0; ++i)
        actual << table.RowHeight(i);
    QCOMPARE(actual, heights);
}

void tst_pathblock::tableColumns()
{
    gBlockPref->tablecolwidth = 12.0;
    linecurvepathitem table;
    table.ChangeTableNumofcolumns(2);
    QCOMPARE(table.TableNumofcolumns(), 2);
    QCOMPARE(table.TableHortzLineLength(), 24.0);
    table.SetColumWidthEqual(true);
    // Equal widths spread the 20 to both columns, and the two added ones follow: 4 x 20 = 80. The
    // column count stays at 2.
    QVERIFY(table.SetColumnWidth(0, 20.0));
    table.AddColumntoTable(2);
    QCOMPARE(table.ColumnWidth(3), 20.0);
    QCOMPARE(table.TableHortzLineLength(), 80.0);
    QCOMPARE(table.TableNumofcolumns(), 2);
    table.RemoveColumnsfromTable(1);
    QCOMPARE(table.ColumnWidth(3), 0.0);
    // This sets the count alone. The three widths left after the removal still add up to 60.
    table.SetTableNumofcolumns(7);
    QCOMPARE(table.TableNumofcolumns(), 7);
    QCOMPARE(table.TableHortzLineLength(), 60.0);
}

// The test class is declared in this source file, so the moc output has to be included after it
// for its slots to be found.
QTEST_MAIN(tst_pathblock)
#include "tst_pathblock.moc"
