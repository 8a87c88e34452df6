#include <QtTest>
class tst_readback : public QObject { Q_OBJECT };
QTEST_MAIN(tst_readback)
#include "tst_readback.moc"
