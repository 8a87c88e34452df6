// Cold start to the first paint of the main window: the program's start-up
// (data folders, preferences, language, port object, main window) against
// a bare Qt widgets program that shows one QMainWindow. Both are started as
// processes, alternately; each writes "painted" at its window's first paint
// and leaves its event loop at once, without closing the window (so no
// question is asked). The time is from starting the process to that line.
// Argument 0 runs them on the offscreen platform, 1 on X under an Xvfb
// server of the benchmark's own (skipped where Xvfb is missing).
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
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
    const bool ended = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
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
        m_process.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                  QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                  QStringLiteral("tcp")});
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

void BM_StartToShownWindowVsBareQt(benchmark::State& state)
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
    secondsToFirstPaint(QStringLiteral(BRIVOLTE_BAREWINDOW), environment);
    // Rounds alternate which side starts first; each side's time is its
    // own start to "painted".
    sidebyside::Rounds measured;
    long round = 0;
    for (auto _ : state) {
        double ours = 0;
        double peer = 0;
        if (round % 2 == 0) {
            ours = secondsToFirstPaint(QStringLiteral(BRIVOLTE_STARTSHOWN), environment);
            peer = secondsToFirstPaint(QStringLiteral(BRIVOLTE_BAREWINDOW), environment);
        } else {
            peer = secondsToFirstPaint(QStringLiteral(BRIVOLTE_BAREWINDOW), environment);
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
    names.peer = "bare Qt widgets program with one QMainWindow";
    names.note = underX ? "separate processes, X under Xvfb, data folder already filled"
                        : "separate processes, offscreen platform, data folder already filled";
    if (!measured.ours.empty())
        sidebyside::report(state, names, measured);
}

}

BENCHMARK(BM_StartToShownWindowVsBareQt)->Arg(0)->Arg(1)->Apply(sidebyside::rounds);
