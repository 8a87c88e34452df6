#ifndef DESIGNREADJOB_H
#define DESIGNREADJOB_H

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "boundedfile.h"

class DesignAssembly;
class QThread;
class designblockfactory;
class designobj;

// Reads a design file without holding the window thread: the file is read
// and taken apart on a thread of its own (nothing there touches a shared
// object), then its blocks are made on the window thread a slice of about
// SliceMs at a time between turns of the event loop. The design only
// exists once the job has finished, and belongs to no one but the job
// until it is taken, so nothing else ever sees it half made.
//
// Destroying the job stops it wherever it is: the thread is told to stop
// (it looks every few thousand nodes) and waited for, and whatever was made
// is freed.
class DesignReadJob : public QObject
{
    Q_OBJECT
public:
    // factory: the canvas's, for a design to be shown there (its blocks
    // take the mouse; they are not announced); null for a design kept in
    // memory.
    DesignReadJob(const QString& path, designblockfactory* factory, QObject* parent = nullptr);
    ~DesignReadJob() override;

    // The window thread works on the blocks about this long at a stretch
    // (a slice ends after the block that reaches it).
    static constexpr int SliceMs = 15;

    void start();
    bool isRunning() const { return running; }
    bool succeeded() const { return !running && done; }
    QString path() const { return file; }
    // Why the read failed (the reader's reason, naming no file); empty
    // when it worked or no reason is known.
    QString failure() const { return reason; }
    BoundedFile::ReadStatus readStatus() const { return status; }
    QStringList warnings() const { return found; }
    // The design read: the design defaults, then the file's header, its
    // blocks in its list (the blocks are the taker's as well). Null unless
    // the read succeeded, and once taken.
    designobj* takeDesign();

signals:
    // Blocks made so far of count; 0 of 0 while the file is being read.
    void progress(int made, int count);
    void finished();

private:
    struct Shared;
    void parsed();
    void buildSlice();
    void finish(bool worked);

    QString file;
    designblockfactory* factory;
    std::shared_ptr<Shared> shared;
    QThread* thread = nullptr;
    std::unique_ptr<DesignAssembly> assembly;
    std::unique_ptr<designobj> design;
    QString reason;
    QStringList found;
    BoundedFile::ReadStatus status = BoundedFile::ReadStatus::Ok;
    bool running = false;
    bool done = false;
};

#endif
