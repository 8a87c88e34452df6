#include <QtTest>
class tst_textinteraction : public QObject { Q_OBJECT };
QTEST_MAIN(tst_textinteraction)
#include "tst_textinteraction.moc"
