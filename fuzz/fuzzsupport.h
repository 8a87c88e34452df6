#ifndef FUZZSUPPORT_H
#define FUZZSUPPORT_H

// What the fuzz targets share: a quiet log, a quiet offscreen
// application with the XML readers' clock fixed, a check that stops the run
// naming its line, the input as bytes, and a design read from bytes.
#include <QByteArray>
#include <QGuiApplication>
#include <QTime>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "baseblockentity.h"
#include "designobj.h"
#include "readallxml.h"

namespace fuzzsupport {

inline void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// The readers' log is dropped: a run prints only what stops it.
inline void silenceLog() { qInstallMessageHandler(quiet); }

// Once per process: the log dropped and the XML readers' clock standing
// still, so a run depends on its input alone.
inline void quietReaders()
{
    static const bool ready = [] {
        silenceLog();
        readallxml::setClock([] { return QTime(1, 2, 3); });
        return true;
    }();
    Q_UNUSED(ready);
}

// Once per process: text blocks in system fonts are laid out through the
// font database, which needs an application; the readers are quiet.
inline void startApplication(const char* targetName)
{
    static const bool ready = [targetName] {
        static int argc = 1;
        static char* argv[] = { const_cast<char*>(targetName), nullptr };
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
        return true;
    }();
    Q_UNUSED(ready);
    quietReaders();
}

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
}

inline void checkAt(bool condition, const char* file, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s:%d: check failed\n", file, line);
    std::abort();
}

// A design read from bytes in memory, its blocks freed with it.
struct ReadDesign
{
    designobj design;
    bool read = false;
    ReadDesign() = default;
    explicit ReadDesign(const QByteArray& bytes)
    {
        read = readallxml().readdesignbytes(bytes, &design, nullptr, false);
    }
    ~ReadDesign() { qDeleteAll(design.blocks()); }
};

}

#define FUZZ_CHECK(condition) fuzzsupport::checkAt((condition), __FILE__, __LINE__)

#endif
