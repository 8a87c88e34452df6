#include <QtTest>
class tst_blocklist : public QObject { Q_OBJECT };
QTEST_MAIN(tst_blocklist)
#include "tst_blocklist.moc"
