#include <QtTest>
class tst_xmlreaders : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(tst_xmlreaders)
#include "tst_xmlreaders.moc"
