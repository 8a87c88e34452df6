#include <QtTest>
class tst_designview : public QObject { Q_OBJECT };
QTEST_MAIN(tst_designview)
#include "tst_designview.moc"
