// Started with each entry of the language list, the program shows the File
// menu's title and a message box's OK button from that language's own
// translation file (English, the source language, for the first entry).
// CTest runs one entry per test ("tst_languageentries entry:<row>").
#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "../startup/startuptesthelpers.h"
#include "createmachinexml.h"
#include "globals.h"
#include "languageselection.h"
#include "machinetype.h"
#include "softwaredefaults.h"
#include "vantuapplication.h"

using namespace startuptest;

class TestLanguageEntries : public QObject
{
    Q_OBJECT

private slots:
    void entry_data()
    {
        initStartupResources();
        QFile list(QStringLiteral(":/Calbruneth/Languages/LanguageList.csv"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        const QList<LanguageRow> rows = parseLanguageList(list.readAll());
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("file");
        // The entries of the settings' language list: the first 22 rows.
        for (const LanguageRow& row : rows)
            if (row.row <= 22)
                QTest::newRow(qPrintable(QString::number(row.row))) << row.row - 1 << row.translationFile;
    }

    void entry()
    {
        QFETCH(int, index);
        QFETCH(QString, file);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        qputenv("BRIVOLTE_HOME", QFile::encodeName(root.path()));
        QCOMPARE(startAndQuit(), 0);
        gSoftDefaults->softwarelanguage = index;
        QVERIFY(createmachinexml().CreateSoftPrefXML(gSoftDefaults));
        gMachine->SetSystemLanguage(false);
        QVERIFY(createmachinexml().CreateMXML(gMachine));

        // What the language's own file says, read apart from the program.
        QString fileTitle = QStringLiteral("File");
        QString fileOk = QStringLiteral("OK");
        if (index > 0) {
            QTranslator own;
            QVERIFY2(own.load(QStringLiteral(":/Calbruneth/Languages/") + file + QStringLiteral(".qm")),
                     qPrintable(file));
            fileTitle = own.translate("RuvarUrovUrorurud", "File");
            fileOk = own.translate("QPlatformTheme", "OK");
            QVERIFY2(!fileTitle.isEmpty(), qPrintable(file + " has no File menu title"));
            QVERIFY2(!fileOk.isEmpty(), qPrintable(file + " has no OK"));
        }

        QString title;
        QString ok;
        QCOMPARE(startAndQuit([&](RuvarUrovUrorurud* window) {
                     auto* menu = window->findChild<QMenu*>(QStringLiteral("menuFile"));
                     if (menu)
                         title = menu->title();
                     QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("-"), QMessageBox::Ok, window);
                     box.show();
                     if (QAbstractButton* button = box.button(QMessageBox::Ok))
                         ok = button->text();
                     box.hide();
                 }),
                 0);
        QCOMPARE(title, fileTitle);
        QCOMPARE(ok, fileOk);
    }
};

int main(int argc, char** argv)
{
    VantuApplication app(argc, argv);
    TestLanguageEntries test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languageentries.moc"
