#include <QtTest>
class tst_designopen : public QObject { Q_OBJECT };
QTEST_MAIN(tst_designopen)
#include "tst_designopen.moc"
