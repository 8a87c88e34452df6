// A program that leaks on purpose, run only in the sanitizer build: the leak
// checker must report the three leaks of its own (one made under Qt's signal
// delivery, one an animation left without a parent) and none of Qt's, whose
// font fallback it provokes. It shows
// that the suppressions name Qt's functions narrowly enough to leave ours
// in the report.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QObject>
#include <QPropertyAnimation>
#include <QTimer>

#include <cstdio>

namespace {

// Where the leaks are kept until they are dropped.
char* volatile lostByCanary = nullptr;
char* volatile lostByCanaryUnderQt = nullptr;
QPropertyAnimation* volatile lostAnimation = nullptr;

__attribute__((noinline)) void leakCanaryOwnLeak() { lostByCanary = new char[4096]; }

__attribute__((noinline)) void leakCanaryLeakUnderQt() { lostByCanaryUnderQt = new char[8192]; }

__attribute__((noinline)) void leakCanaryLostAnimation(QObject* target)
{
    lostAnimation = new QPropertyAnimation(target, "windowOpacity");
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the fuzz targets hold it: alive until static destruction, so Qt's
    // font cache is never freed.
    static QGuiApplication app(argc, argv);
    // Characters the first font lacks make Qt look for a fallback font.
    QFontMetricsF metrics(QFont(QStringLiteral("DejaVu Sans"), 12));
    double width = 0;
    for (const QChar character : QStringLiteral("A\u4e00\u0e01\u05d0\u2603"))
        width += metrics.horizontalAdvance(character);
    leakCanaryOwnLeak();
    QObject sender;
    QObject::connect(&sender, &QObject::objectNameChanged, [] { leakCanaryLeakUnderQt(); });
    sender.setObjectName(QStringLiteral("canary"));
    leakCanaryLostAnimation(&sender);
    lostByCanary = nullptr;
    lostByCanaryUnderQt = nullptr;
    lostAnimation = nullptr;
    std::printf("laid out %.0f units of text\n", width);
    return 0;
}
