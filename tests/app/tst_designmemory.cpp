// Large designs opened through the main window as a user opens them (the
// design manager's row, its Open, the boxes answered), each in a child copy
// of this test that reports its own peak memory: whatever a design file
// holds within the reader's bounds, opening it stays within what a factory
// PC has, the design opened or refused with a clear reason.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <memory>

#include "basegraphicentity.h"
#include "canvasrenderer.h"
#include "childprocess.h"
#include "createmachinexml.h"
#include "designassembly.h"
#include "designfixtures.h"
#include "designmanagerrows.h"
#include "globals.h"
#include "mainwindowfixture.h"
#include "modalreplies.h"
#include "peakmeasure.h"
#include "testsupport.h"
#include "textpathitem.h"

using namespace mainwindowfixture;

namespace {

const char OpenForPeak[] = "BRIVOLTE_OPEN_FOR_PEAK";

// The bound: a factory PC of 4 GB runs the system and more beside us.
[[maybe_unused]] constexpr long MaxPeakKilobytes = 1024 * 1024;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRIVOLTE_TEST_UNDER_ASAN
#endif
#endif

// A design file of `count` text blocks as the program writes them, each
// with `characters` digits of text ("12345..."), marked in dots or not, and
// `padding` characters of a value that is kept but never laid out (a
// scanner suffix).
QByteArray textsDesign(const QString& name, int count, int characters, bool dots, int padding)
{
    designobj design;
    design.SetDesignDefaults();
    design.SetDesignName(name);
    textpathitem text;
    text.SetTypeofBlock(CommonFunctions::Text);
    QString command;
    for (int i = 0; i < characters; ++i)
        command += QChar('1' + i % 9);
    text.SetCommandString(command);
    text.SetDotMarking(dots);
    text.SetInsertPoint(QPointF(100, 100));
    text.SetScanSuffix(QString(padding, QLatin1Char('x')));
    design.AddBlocktoList(&text);
    const QByteArray one = createmachinexml().DesignXML(&design);
    const int from = one.indexOf("<Block>");
    const int to = one.indexOf("</Block>") + int(qstrlen("</Block>"));
    if (from < 0 || to < from)
        return QByteArray();
    return one.left(from) + (one.mid(from, to - from) + "\n  ").repeated(count) + one.mid(to);
}

// The child: the window opens the design of that name from the Designs
// folder through the design manager, every box answered; prints what the
// boxes said, the blocks on show and the peak.
int openForPeak(const QString& folder, const QString& name)
{
    testsupport::resetToDefaults();
    if (!QFile::copy(folder + QLatin1Char('/') + name + QStringLiteral(".sim"), designfixtures::designPath(name)))
        return 2;
    auto window = shownWindow();
    if (!window)
        return 3;
    modalreplies::Replies replies;
    replies.arm({ designmanagerrows::chooseRow(name), modalreplies::press(QStringLiteral("OK")) });
    if (!clickTool(window.get(), window->form()->actionOpen_Design))
        return 4;
    // The design on show painted once, as the window shows it (a costly
    // paint is made beside the window: waited for).
    window->canvasView()->viewport()->repaint();
    if (!QTest::qWaitFor([&window] { return !window->canvasView()->renderer->busy(); }, 600000))
        return 5;
    const QStringList told = replies.texts().mid(1);
    std::printf("TOLD %s\n", qPrintable(told.join(QLatin1Char(' ')).simplified()));
    long long elements = 0;
    for (baseblockentity* block : blocksOf(window.get())) {
        if (auto* graphic = qobject_cast<basegraphicentity*>(block))
            elements += graphic->path().elementCount();
    }
    std::printf("BLOCKS %d\n", int(blocksOf(window.get()).size()));
    std::printf("ELEMENTS %lld\n", elements);
    std::printf("PEAK %ld\n", peakmeasure::peakResidentKilobytes());
    std::fflush(stdout);
    return 0;
}

struct Opened
{
    bool ran = false;
    QString told;
    int blocks = -1;
    long long elements = 0;
    long peak = 0;
};

Opened openInChild(const QString& folder, const QString& name)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(OpenForPeak), folder + QLatin1Char('|') + name);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    Opened opened;
    if (!child.waitForStarted(-1) || !testsupport::childFinishes(child) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        return opened;
    opened.ran = true;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("TOLD "))
            opened.told = QString::fromUtf8(line.mid(5));
        else if (line.startsWith("BLOCKS "))
            opened.blocks = line.mid(7).toInt();
        else if (line.startsWith("ELEMENTS "))
            opened.elements = line.mid(9).toLongLong();
        else if (line.startsWith("PEAK "))
            opened.peak = line.mid(5).toLong();
    }
    return opened;
}

}

class tst_designmemory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("BRIVOLTE_LOOPBACK_ONLY", "1"); }

    void largeDesignsOpenWithinTheBound_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("dots");
        QTest::addColumn<int>("padding");
        QTest::addColumn<QString>("told"); // "" when the design opens
        // 61 MB, 6.8 KB a block: once 4 GB as its texts were laid out.
        QTest::newRow("9,000 texts of 1,500 characters")
            << 9000 << 1500 << false << 0
            << QStringLiteral("The texts of the design make more than %1 points of outline")
                   .arg(DesignAssembly::MaxTextElements);
        // As large a file, its texts near the most outline a design may
        // hold, each point shown as a dot (what costs most to paint).
        QTest::newRow("9,000 texts of 7 characters in dots, 61 MB") << 9000 << 7 << true << 1490 << "";
        QTest::newRow("10,000 texts of five characters") << 10000 << 5 << false << 0 << "";
    }

    void largeDesignsOpenWithinTheBound()
    {
        QFETCH(int, count);
        QFETCH(int, characters);
        QFETCH(bool, dots);
        QFETCH(int, padding);
        QFETCH(QString, told);
        const QString folder = QDir::cleanPath(testsupport::resetToDefaults());
        const QString name = QStringLiteral("texts");
        const QByteArray bytes = textsDesign(name, count, characters, dots, padding);
        QVERIFY(bytes.size() < readallxml::MaxDesignFileBytes);
        QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".sim"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();

        const Opened opened = openInChild(folder, name);
        QVERIFY(opened.ran);
        qInfo("%.1f MB file, %lld path elements, peak %.0f MB", bytes.size() / 1048576.0, opened.elements,
              opened.peak / 1024.0);
        if (told.isEmpty()) {
            QCOMPARE(opened.blocks, count);
            QVERIFY2(opened.told.isEmpty(), qPrintable(opened.told));
        } else {
            QVERIFY2(opened.told.contains(QStringLiteral("The current design stays open"))
                         && opened.told.contains(told),
                     qPrintable(opened.told));
            QCOMPARE(opened.blocks, 0);
        }
#ifndef BRIVOLTE_TEST_UNDER_ASAN
        // The sanitizer's allocator keeps freed memory aside and pads each
        // allocation: its peak says nothing of the program's own.
        QVERIFY2(opened.peak > 0 && opened.peak < MaxPeakKilobytes, qPrintable(QString::number(opened.peak)));
#endif
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(OpenForPeak)) {
        const QStringList where = qEnvironmentVariable(OpenForPeak).split(QLatin1Char('|'));
        return where.size() == 2 ? openForPeak(where.at(0), where.at(1)) : 1;
    }
    tst_designmemory test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_designmemory.moc"
