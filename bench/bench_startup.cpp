// Cold start to a shown main window: the program's start-up (data folders,
// preferences, language, port object, main window) against a bare Qt widgets
// program that shows one QMainWindow. Both are started as processes, on the
// offscreen platform, alternately; each run ends as soon as its window shows.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "sidebyside.h"

namespace {

// Starts the program and waits for it to end; false when it failed.
bool runToEnd(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, QStringList());
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

void BM_StartToShownWindowVsBareQt(benchmark::State& state)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("BRIVOLTE_LOOPBACK_ONLY"), QStringLiteral("1"));
    environment.insert(QStringLiteral("BRIVOLTE_HOME"), home.path());
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    // The first start fills the data folder; the timed starts find it ready,
    // as every start after the first does.
    if (!runToEnd(QStringLiteral(BRIVOLTE_STARTSHOWN), environment)) {
        state.SkipWithError("the program did not start");
        return;
    }
    bool failed = false;
    const auto ours = [&] { failed |= !runToEnd(QStringLiteral(BRIVOLTE_STARTSHOWN), environment); };
    const auto peer = [&] { failed |= !runToEnd(QStringLiteral(BRIVOLTE_BAREWINDOW), environment); };
    sidebyside::Names names;
    names.what = "start to a shown main window";
    names.peer = "bare Qt widgets program with one QMainWindow";
    names.note = "separate processes, offscreen platform, data folder already filled";
    sidebyside::alternate(state, names, ours, peer);
    if (failed)
        state.SkipWithError("a start failed");
}

}

BENCHMARK(BM_StartToShownWindowVsBareQt)->Apply(sidebyside::rounds);
