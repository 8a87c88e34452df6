#include <QtTest>
class tst_canvasrender : public QObject { Q_OBJECT };
QTEST_MAIN(tst_canvasrender)
#include "tst_canvasrender.moc"
