/*
 * Keeps a short list of parsed fonts, most recently used first, and hands out shared pointers to
 * them. A request on the application's thread goes through lookUp, which compares the file's stamp
 * with the stored one, then the bytes, and parses only when both fail to settle it. The list, the
 * parse count and the clock live in one static object without a lock, so clear, parseCount and
 * setClock belong on that thread too.
 */
#include "fontcache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QThread>
#include <QVector>

#include <utility>

#include "fontfile.h"
#include "modfonthandler.h"
#include "shmfonthandler.h"

namespace {

// What the file system says about a font file; equal stamps mean an
// unchanged file unless the file was young when it was read.
struct FileStamp
{
    // Stays -1 when the path is no regular file, so a missing file differs from an empty one, and
    // trustStamp refuses it.
    qint64 size = -1;
    qint64 modified = 0;
    qint64 statusChanged = 0;

    bool operator==(const FileStamp& other) const
    {
        return size == other.size && modified == other.modified && statusChanged == other.statusChanged;
    }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

FileStamp stampOf(const QString& path)
{
    const QFileInfo info(path);
    FileStamp stamp;
    if (!info.isFile())
        return stamp;
    stamp.size = info.size();
    const QDateTime modified = info.lastModified();
    const QDateTime statusChanged = info.metadataChangeTime();
    // A time that is not available becomes 0, which trustStamp refuses, so such a file is compared
    // by its bytes.
    stamp.modified = modified.isValid() ? modified.toMSecsSinceEpoch() : 0;
    stamp.statusChanged = statusChanged.isValid() ? statusChanged.toMSecsSinceEpoch() : 0;
    return stamp;
}

// Path and shm together are the key, so one file may have an entry of each kind. Only the pointer
// that matches shm is set.
struct Entry
{
    QString path;
    bool shm = false;
    FileStamp stamp;
    // Whether the stamp alone tells a change: false for a file that was
    // young when it was read, whose bytes are compared instead.
    bool stampTrusted = false;
    QByteArray bytes;
    std::shared_ptr<MODFontHandler> strokeFont;
    std::shared_ptr<shmfonthandler> shmFont;
};

struct Cache
{
    // Most recently used first.
    QVector<Entry> entries;
    int parses = 0;
    std::function<qint64()> clock;

    qint64 now() const { return clock ? clock() : QDateTime::currentMSecsSinceEpoch(); }
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

bool isBuiltIn(const QString& path) { return path.startsWith(QLatin1Char(':')); }

bool onCacheThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// The later of the two times decides. With a limit of 2000, a file changed at 10000 is trusted
// when read at 12001 but not at 12000; a time in the future is not trusted either.
bool trustStamp(const FileStamp& stamp, qint64 readAt)
{
    const qint64 youngest = qMax(stamp.modified, stamp.statusChanged);
    return stamp.size >= 0 && stamp.modified > 0 && stamp.statusChanged > 0
        && youngest < readAt - FontCache::TrustedAgeMs;
}

// Parses the bytes into a fresh reader of the entry's kind; false when the
// font is refused.
bool parseInto(Entry& entry)
{
    // Counted before the attempt, so a refused font counts too.
    ++cache().parses;
    if (entry.shm) {
        auto font = std::make_shared<shmfonthandler>();
        if (!font->setfontfile(entry.path, entry.bytes))
            return false;
        entry.shmFont = std::move(font);
    } else {
        auto font = std::make_shared<MODFontHandler>();
        if (!font->setfontfile(entry.path, entry.bytes))
            return false;
        entry.strokeFont = std::move(font);
    }
    return true;
}

// Puts the entry in front and cuts the list at the first entry that breaks a limit, so whatever is
// older goes with it. Entries of 5, 2 and 2 MB against 8 MB keep the first two.
void keep(Entry entry)
{
    Cache& store = cache();
    store.entries.prepend(std::move(entry));
    qint64 total = 0;
    int kept = 0;
    for (const Entry& each : qAsConst(store.entries)) {
        if (kept == FontCache::MaxEntries || total + each.bytes.size() > FontCache::MaxTotalBytes)
            break;
        total += each.bytes.size();
        ++kept;
    }
    store.entries.resize(kept);
}

struct Fonts
{
    std::shared_ptr<MODFontHandler> strokeFont;
    std::shared_ptr<shmfonthandler> shmFont;
};

Fonts fontsOf(const Entry& entry) { return Fonts { entry.strokeFont, entry.shmFont }; }

// The font of the file, read or read again as needed; empty when it cannot
// be had.
Fonts lookUp(const QString& fontPath, bool shm)
{
    Cache& store = cache();
    const bool builtIn = isBuiltIn(fontPath);
    // Relative and absolute spellings of a file share one entry. Symbolic links are not resolved,
    // so a link and its target are cached apart.
    const QString path = builtIn ? fontPath : QFileInfo(fontPath).absoluteFilePath();
    int found = -1;
    for (int i = 0; i < store.entries.size(); ++i) {
        if (store.entries.at(i).shm == shm && store.entries.at(i).path == path) {
            found = i;
            break;
        }
    }
    if (found >= 0 && builtIn) {
        // The move shifts the other entries, so the one found must be taken from the front
        // afterwards, no longer by its index.
        store.entries.move(found, 0);
        return fontsOf(store.entries.first());
    }

    // Clock and stamp are taken before the bytes. A change made during the reading then shows at
    // the next lookup, instead of hiding behind a stamp newer than the bytes.
    const qint64 readAt = store.now();
    const FileStamp stamp = builtIn ? FileStamp() : stampOf(path);
    if (found >= 0) {
        Entry& entry = store.entries[found];
        if (entry.stamp == stamp && entry.stampTrusted) {
            store.entries.move(found, 0);
            return fontsOf(store.entries.first());
        }
    }

    Entry fresh;
    fresh.path = path;
    fresh.shm = shm;
    fresh.stamp = stamp;
    fresh.stampTrusted = !builtIn && trustStamp(stamp, readAt);
    if (!readFontFile(fontPath, fresh.bytes)) {
        // A file that can no longer be read loses its entry, so its old font is not served again.
        if (found >= 0)
            store.entries.remove(found);
        return {};
    }
    if (found >= 0 && store.entries.at(found).bytes == fresh.bytes) {
        // A young file read again and found unchanged.
        Entry& entry = store.entries[found];
        // The old font stays and a parse is saved. The new stamp may now be trusted, which ends
        // the byte comparisons once the file has aged.
        entry.stamp = fresh.stamp;
        entry.stampTrusted = fresh.stampTrusted;
        store.entries.move(found, 0);
        return fontsOf(store.entries.first());
    }
    // Removed before the parse, so that a refused new content does not leave the outdated font
    // behind.
    if (found >= 0)
        store.entries.remove(found);
    if (!parseInto(fresh))
        return {};
    // Copied out first, because the move below empties the entry.
    const Fonts fonts = fontsOf(fresh);
    // A font larger than the whole budget is used and not kept.
    keep(std::move(fresh));
    return fonts;
}

}

std::shared_ptr<MODFontHandler> FontCache::strokeFont(const QString& path)
{
    if (!onCacheThread()) {
        auto font = std::make_shared<MODFontHandler>();
        return font->setfontfilename(path) ? font : nullptr;
    }
    return lookUp(path, false).strokeFont;
}

std::shared_ptr<shmfonthandler> FontCache::shmFont(const QString& path)
{
    if (!onCacheThread()) {
        auto font = std::make_shared<shmfonthandler>();
        return font->setfontfilename(path) ? font : nullptr;
    }
    return lookUp(path, true).shmFont;
}

// Fonts already handed out live on through their shared pointers; the parse count and the clock
// are kept.
void FontCache::clear() { cache().entries.clear(); }

int FontCache::parseCount() { return cache().parses; }

void FontCache::setClock(std::function<qint64()> msecsSinceEpoch) { cache().clock = std::move(msecsSinceEpoch); }
