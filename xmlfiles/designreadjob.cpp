#include "designreadjob.h"

#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

#include "baseblockentity.h"
#include "designassembly.h"
#include "designfilesinks.h"
#include "designobj.h"
#include "readallxml.h"

// What the reading thread fills in; read on the window thread only once the
// thread has finished.
struct DesignReadJob::Shared
{
    std::atomic_bool cancel { false };
    bool worked = false;
    ParsedDesign parsed;
    QString failure;
    BoundedFile::ReadStatus status = BoundedFile::ReadStatus::Ok;
};

DesignReadJob::DesignReadJob(const QString& path, designblockfactory* factory, QObject* parent)
    : QObject(parent)
    , file(path)
    , factory(factory)
{
}

DesignReadJob::~DesignReadJob()
{
    if (thread) {
        shared->cancel = true;
        thread->wait();
        delete thread;
    }
    if (design)
        qDeleteAll(design->blocks());
}

void DesignReadJob::start()
{
    if (running || thread)
        return;
    running = true;
    done = false;
    shared = std::make_shared<Shared>();
    std::shared_ptr<Shared> work = shared;
    const QString path = file;
    thread = QThread::create([work, path] {
        readallxml reader;
        work->worked = reader.parsedesignxml(path, &work->parsed, &work->cancel);
        work->failure = reader.lastFailure();
        work->status = reader.lastReadStatus();
    });
    thread->setObjectName(QStringLiteral("designread"));
    // Emitted on the reading thread, handled on this object's.
    connect(thread, &QThread::finished, this, &DesignReadJob::parsed, Qt::QueuedConnection);
    emit progress(0, 0);
    thread->start();
}

void DesignReadJob::parsed()
{
    if (!thread)
        return;
    thread->wait();
    delete thread;
    thread = nullptr;
    status = shared->status;
    if (!shared->worked) {
        reason = shared->failure;
        finish(false);
        return;
    }
    assembly = std::make_unique<DesignAssembly>(std::move(shared->parsed), factory);
    shared.reset();
    emit progress(0, assembly->count());
    buildSlice();
}

void DesignReadJob::buildSlice()
{
    if (!assembly)
        return;
    QElapsedTimer slice;
    slice.start();
    while (!assembly->atEnd()) {
        if (!assembly->step(&reason)) {
            finish(false);
            return;
        }
        if (slice.elapsed() >= SliceMs) {
            emit progress(assembly->built(), assembly->count());
            QTimer::singleShot(0, this, &DesignReadJob::buildSlice);
            return;
        }
    }
    design = std::make_unique<designobj>();
    design->SetDesignDefaults();
    assembly->handOver(design.get(), false);
    found = assembly->warnings();
    emit progress(assembly->count(), assembly->count());
    finish(true);
}

void DesignReadJob::finish(bool worked)
{
    // The file's values are freed beside the window: given back all at
    // once, their many small pieces hold the allocator for a third of a
    // second in a large design. The global pool is waited for when the
    // program ends.
    if (assembly) {
        auto spent = std::make_shared<ParsedDesign>(assembly->takeStored());
        QThreadPool::globalInstance()->start([spent]() mutable { spent.reset(); });
    }
    assembly.reset();
    shared.reset();
    running = false;
    done = worked;
    emit finished();
}

designobj* DesignReadJob::takeDesign() { return design.release(); }
