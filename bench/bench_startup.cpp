// Cold start to the first paint of the main window: the program's start-up
// (data folders, preferences, language, port object, main window) against
// a Qt widgets window of about as much (startupchildren/comparablewindow.cpp:
// menus, tool bars, status bar, a graphics view with rulers, a side form,
// maximised; any window with text pays for fonts, so an empty window would
// measure the font set-up rather than our start). Both are started as
// processes, alternately; each writes "painted" at its window's first paint
// and leaves its event loop at once, without closing the window (so no
// question is asked). The time is from starting the process to that line.
// Argument 0 runs them on the offscreen platform, 1 on X under an Xvfb
// server of the benchmark's own (skipped where Xvfb is missing).
// BM_StartToShownWindowInstructions counts the instructions of the same
// starts under callgrind (offscreen), up to the first paint: a measure the
// load of a shared machine does not move.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "sidebyside.h"

namespace {

// Starts the program and times it to its first paint; a negative time when
// it failed or did not paint within a minute. Waits for it to end.
double secondsToFirstPaint(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    QByteArray output;
    double seconds = -1;
    while (process.waitForReadyRead(60000)) {
        output += process.readAllStandardOutput();
        if (output.contains("painted\n")) {
            seconds = double(clock.nsecsElapsed()) * 1e-9;
            break;
        }
    }
    const bool ended =
        process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ended) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    return seconds;
}

// An X server for the run, on a display number it picks itself.
class XServer
{
public:
    bool start()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            return false;
        m_process.start(program,
                        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp") });
        QByteArray number;
        while (!number.contains('\n') && m_process.waitForReadyRead(10000))
            number += m_process.readAllStandardOutput();
        m_display = number.trimmed();
        return !m_display.isEmpty();
    }
    QString display() const { return QStringLiteral(":") + QString::fromLatin1(m_display); }
    ~XServer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    QProcess m_process;
    QByteArray m_display;
};

void BM_StartToShownWindowVsComparableWindow(benchmark::State& state)
{
    const bool underX = state.range(0) == 1;
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BRIVOLTE_LOOPBACK_ONLY"), QStringLiteral("1"));
    environment.insert(QStringLiteral("BRIVOLTE_HOME"), home.path());
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    std::unique_ptr<XServer> server;
    if (underX) {
        server = std::make_unique<XServer>();
        if (!server->start()) {
            state.SkipWithError("no Xvfb to start");
            return;
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), server->display());
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    // The first start fills the data folder; the timed starts find it ready,
    // as every start after the first does.
    if (secondsToFirstPaint(QStringLiteral(BRIVOLTE_STARTSHOWN), environment) < 0) {
        state.SkipWithError("the program did not start and paint");
        return;
    }
    secondsToFirstPaint(QStringLiteral(BRIVOLTE_COMPARABLEWINDOW), environment);
    // Rounds alternate which side starts first; each side's time is its
    // own start to "painted".
    sidebyside::Rounds measured;
    long round = 0;
    for (auto _ : state) {
        double ours = 0;
        double peer = 0;
        if (round % 2 == 0) {
            ours = secondsToFirstPaint(QStringLiteral(BRIVOLTE_STARTSHOWN), environment);
            peer = secondsToFirstPaint(QStringLiteral(BRIVOLTE_COMPARABLEWINDOW), environment);
        } else {
            peer = secondsToFirstPaint(QStringLiteral(BRIVOLTE_COMPARABLEWINDOW), environment);
            ours = secondsToFirstPaint(QStringLiteral(BRIVOLTE_STARTSHOWN), environment);
        }
        if (ours < 0 || peer < 0) {
            state.SkipWithError("a start failed or did not paint");
            break;
        }
        measured.ours.push_back(ours);
        measured.peer.push_back(peer);
        measured.peerWhole.push_back(peer);
        measured.peerLeftOut.push_back(0);
        state.SetIterationTime(ours);
        ++round;
    }
    sidebyside::Names names;
    names.what = underX ? "start to first paint, Xvfb" : "start to first paint, offscreen";
    names.peer = "a comparable Qt widgets window";
    names.note = underX ? "separate processes, X under Xvfb, data folder already filled"
                        : "separate processes, offscreen platform, data folder already filled";
    if (!measured.ours.empty())
        sidebyside::report(state, names, measured);
}

}

BENCHMARK(BM_StartToShownWindowVsComparableWindow)->Arg(0)->Arg(1)->Apply(sidebyside::rounds);

// Instructions of one start up to its first paint, counted by callgrind
// (the child stops the count there); negative when valgrind is missing or
// the start failed.
double instructionsToFirstPaint(const QString& program, const QProcessEnvironment& environment, const QString& outFile)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        return -1;
    QFile::remove(outFile);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(valgrind,
                  { QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + outFile, program });
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0
        || !process.readAllStandardOutput().contains("painted\n"))
        return -1;
    QFile counted(outFile);
    if (!counted.open(QIODevice::ReadOnly))
        return -1;
    // "summary: N" (or "totals: N"): the instructions counted.
    while (!counted.atEnd()) {
        const QByteArray line = counted.readLine().trimmed();
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble();
    }
    return -1;
}

void BM_StartToShownWindowInstructions(benchmark::State& state)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BRIVOLTE_LOOPBACK_ONLY"), QStringLiteral("1"));
    environment.insert(QStringLiteral("BRIVOLTE_HOME"), home.path());
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (QStandardPaths::findExecutable(QStringLiteral("valgrind")).isEmpty()) {
        state.SkipWithError("no valgrind to count with");
        return;
    }
    // The first start fills the data folder, as in the timed benchmark.
    if (secondsToFirstPaint(QStringLiteral(BRIVOLTE_STARTSHOWN), environment) < 0) {
        state.SkipWithError("the program did not start and paint");
        return;
    }
    const QString outFile = home.filePath(QStringLiteral("callgrind.out"));
    sidebyside::Rounds measured;
    long round = 0;
    for (auto _ : state) {
        double ours = 0;
        double peer = 0;
        if (round % 2 == 0) {
            ours = instructionsToFirstPaint(QStringLiteral(BRIVOLTE_STARTSHOWN), environment, outFile);
            peer = instructionsToFirstPaint(QStringLiteral(BRIVOLTE_COMPARABLEWINDOW), environment, outFile);
        } else {
            peer = instructionsToFirstPaint(QStringLiteral(BRIVOLTE_COMPARABLEWINDOW), environment, outFile);
            ours = instructionsToFirstPaint(QStringLiteral(BRIVOLTE_STARTSHOWN), environment, outFile);
        }
        if (ours < 0 || peer < 0) {
            state.SkipWithError("a start failed under callgrind");
            break;
        }
        // Instructions stand in for microseconds in the report.
        measured.ours.push_back(ours * 1e-6);
        measured.peer.push_back(peer * 1e-6);
        measured.peerWhole.push_back(peer * 1e-6);
        measured.peerLeftOut.push_back(0);
        state.SetIterationTime(ours * 1e-9);
        ++round;
    }
    sidebyside::Names names;
    names.what = "start to first paint, instructions";
    names.peer = "a comparable Qt widgets window";
    names.note = "callgrind, offscreen, counted up to the first paint; the times shown are instructions "
                 "(ours_us, peer_us) and thousands of instructions (ms)";
    if (!measured.ours.empty())
        sidebyside::report(state, names, measured);
}

BENCHMARK(BM_StartToShownWindowInstructions)->Iterations(3)->UseManualTime();
