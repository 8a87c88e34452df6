#include "datafolders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cerrno>
#include <memory>
#include <sys/stat.h>

#include "applog.h"
#include "boundedfile.h"
#include "createmachinexml.h"
#include "dataroot.h"
#include "globals.h"
#include "machinetype.h"
#include "readallxml.h"
#include "safefilename.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"

namespace {

const char* const ShippedLanguages = ":/Calbruneth/Languages/";
// Fonts copied into a new Fonts folder: one per language that has no
// built-in font of its own.
const char* const ShippedFonts[] = { ":/Calbruneth/Fonts/Krillic Sans.shm" };

QStringList& startupNotices()
{
    static QStringList notices;
    return notices;
}

void notice(const QString& text)
{
    qCWarning(lcApp).noquote() << text;
    startupNotices() << text;
}

void fail(QString* failure, const QString& text)
{
    if (failure)
        *failure = text;
}

QString tr(const char* text) { return QCoreApplication::translate("DataFolders", text); }

QByteArray checksum(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool readWhole(const QString& path, QByteArray* bytes, qint64 limit = BoundedFile::ResourceLimit)
{
    return BoundedFile::read(path, limit, bytes) == BoundedFile::ReadStatus::Ok;
}

// Writes bytes to path, replacing it whole; the copy is the user's to edit
// (resources are read-only, so a plain copy would be too).
bool writeCopy(const QString& path, const QByteArray& bytes, QString* failure)
{
    QString reason;
    if (!BoundedFile::replace(path, bytes, &reason,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                  | QFileDevice::ReadOther)) {
        fail(failure, tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), reason));
        return false;
    }
    return true;
}

// A file that is there but cannot serve (not a plain file, too large, not
// readable, not what it should hold) is renamed beside itself, so the new
// one the start writes loses nothing of it; the user is told. False, with
// the reason, when it cannot be moved.
bool keepDamaged(const QString& path, const QString& why, QString* failure)
{
    QString reason;
    const QString aside = BoundedFile::keepAside(path, &reason);
    if (aside.isEmpty()) {
        fail(failure,
             tr("%1 is damaged (%2) and cannot be set aside: %3").arg(QDir::toNativeSeparators(path), why, reason));
        return false;
    }
    notice(tr("%1 was damaged (%2). It was kept as %3 and a new one with the default values was written.")
               .arg(QDir::toNativeSeparators(path), why, QDir::toNativeSeparators(aside)));
    return true;
}

// Whether something stands at path (a dangling link included).
bool entryExists(const QString& path) { return !BoundedFile::kindAt(path).isEmpty(); }

// A readable regular file (a link to one is fine) of at most limit bytes, as
// its status says, without reading it.
bool isPlainFileWithin(const QString& path, qint64 limit)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() <= limit && info.isReadable();
}

// Creates the folder and any missing folder above it, each readable by the
// user alone (some files in them hold passwords); folders that are there are
// left as they are.
bool makeFolderPrivate(const QString& path, QString* why)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent != clean && !makeFolderPrivate(parent, why))
        return false;
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) == 0)
        return true;
    const int error = errno;
    if (error == EEXIST && QFileInfo(clean).isDir())
        return true;
    const QString kind = BoundedFile::kindAt(clean);
    *why = error == EEXIST && !kind.isEmpty() ? tr("%1 is %2, not a folder").arg(QDir::toNativeSeparators(clean), kind)
                                              : qt_error_string(error);
    return false;
}

// Why the XML file at path cannot serve, or empty when it can (or is
// missing: *missing tells).
QString xmlFileDamage(const QString& path, qint64 limit, bool* missing)
{
    QByteArray bytes;
    QString reason;
    const BoundedFile::ReadStatus status = BoundedFile::read(path, limit, &bytes, &reason);
    *missing = status == BoundedFile::ReadStatus::Missing && !entryExists(path);
    if (*missing)
        return QString();
    if (status != BoundedFile::ReadStatus::Ok)
        return reason;
    readallxml reader;
    bool loaded = false;
    reader.readxmlbytes(bytes, &loaded);
    return loaded ? QString() : reader.lastFailure();
}

// "name checksum" per line.
QMap<QString, QByteArray> readStamp(const QString& path)
{
    QMap<QString, QByteArray> stamp;
    QByteArray bytes;
    if (!readWhole(path, &bytes, BoundedFile::StampLimit))
        return stamp;
    for (const QByteArray& line : bytes.split('\n')) {
        const int space = line.lastIndexOf(' ');
        if (space > 0)
            stamp.insert(QString::fromUtf8(line.left(space)), line.mid(space + 1).trimmed());
    }
    return stamp;
}

QByteArray stampBytes(const QMap<QString, QByteArray>& stamp)
{
    QByteArray bytes;
    for (auto it = stamp.cbegin(); it != stamp.cend(); ++it)
        bytes += it.key().toUtf8() + ' ' + it.value() + '\n';
    return bytes;
}

bool copyTranslations(QString* failure)
{
    const QString stampPath = gLanguagesFolder + shippedTranslationsStampName();
    QMap<QString, QByteArray> stamp = readStamp(stampPath);
    const QMap<QString, QByteArray> stampBefore = stamp;
    const QStringList names = QDir(QLatin1String(ShippedLanguages))
                                  .entryList({ QStringLiteral("*.qm"), QStringLiteral("*.QM"), QStringLiteral("*.csv"),
                                               QStringLiteral("*.CSV") },
                                             QDir::Files, QDir::Name);
    // The build writes the shipped translations' checksums beside them: a
    // start reads the shipped bytes only to copy them.
    const QMap<QString, QByteArray> builtSums = readStamp(QLatin1String(ShippedLanguages) + shippedChecksumsName());
    for (const QString& name : names) {
        const QString shippedPath = QLatin1String(ShippedLanguages) + name;
        QByteArray shipped;
        bool shippedRead = false;
        const auto readShipped = [&] {
            if (!shippedRead)
                shippedRead = readWhole(shippedPath, &shipped);
            return shippedRead;
        };
        const QString target = gLanguagesFolder + name;
        const bool translation = name.endsWith(QLatin1String(".qm"), Qt::CaseInsensitive);
        QByteArray shippedSum = translation ? builtSums.value(name) : QByteArray();
        if (translation && shippedSum.isEmpty()) {
            if (!readShipped())
                continue;
            shippedSum = checksum(shipped);
        }
        if (entryExists(target)) {
            // Only a translation this program put there and nobody changed
            // since is brought up to date; the language list and anything
            // else are the user's.
            const bool mayUpdate = translation && stamp.contains(name) && stamp.value(name) != shippedSum;
            // Anything but a plain file of sensible size in the place of a
            // shipped file is set aside and the shipped one copied again.
            // The file is read only when it may be brought up to date or
            // its status finds it wanting (the read then says why).
            const qint64 limit = translation ? BoundedFile::ResourceLimit : BoundedFile::LanguageListLimit;
            QByteArray present;
            QString reason;
            const BoundedFile::ReadStatus status = mayUpdate || !isPlainFileWithin(target, limit)
                ? BoundedFile::read(target, limit, &present, &reason)
                : BoundedFile::ReadStatus::Ok;
            if (status != BoundedFile::ReadStatus::Ok) {
                if (!readShipped())
                    continue;
                if (!keepDamaged(target, reason, failure))
                    return false;
                if (!writeCopy(target, shipped, failure))
                    return false;
                if (translation)
                    stamp.insert(name, shippedSum);
                continue;
            }
            if (!mayUpdate)
                continue;
            if (checksum(present) != stamp.value(name))
                continue;
            if (!readShipped())
                continue;
            qCInfo(lcApp).noquote() << "Updating the translation" << target;
        } else if (!readShipped()) {
            continue;
        }
        if (!writeCopy(target, shipped, failure))
            return false;
        if (translation)
            stamp.insert(name, shippedSum);
    }
    if (stamp != stampBefore && !writeCopy(stampPath, stampBytes(stamp), failure))
        return false;
    return true;
}

bool copyFonts(QString* failure)
{
    for (const char* resource : ShippedFonts) {
        QByteArray bytes;
        if (!readWhole(QLatin1String(resource), &bytes))
            continue;
        const QString target = gFontsFolder + QFileInfo(QLatin1String(resource)).fileName();
        if (!entryExists(target) && !writeCopy(target, bytes, failure))
            return false;
    }
    return true;
}

} // namespace

QString shippedTranslationsStampName() { return QStringLiteral("ShippedTranslations.txt"); }

QString shippedChecksumsName() { return QStringLiteral("ShippedTranslations.sums"); }

QStringList takeStartupNotices()
{
    QStringList notices = startupNotices();
    startupNotices().clear();
    return notices;
}

bool CreateDataFolders(const QString& root, QString* failure)
{
    startupNotices().clear();
    setDataFolders(root);
    QString* const folders[] = { &gFontsFolder,   &gCSVFolder,      &gPLTFolder,    &gDXFFolder,    &gMachineFolder,
                                 &gDesignsFolder, &gSettingsFolder, &gVideosFolder, &gManualFolder, &gLanguagesFolder };
    // Folders that are there are checked before anything is created, so a
    // refused start leaves the data folder as it was.
    QString reason;
    for (const QString* folder : folders) {
        if (entryExists(*folder) && !isFolderWritable(*folder, &reason)) {
            fail(failure, tr("The folder %1 cannot be written to: %2").arg(QDir::toNativeSeparators(*folder), reason));
            return false;
        }
    }
    const bool newFontsFolder = !QFileInfo::exists(gFontsFolder);
    for (const QString* folder : folders) {
        if (QFileInfo(*folder).isDir())
            continue;
        reason.clear();
        if (!makeFolderPrivate(*folder, &reason) || !isFolderWritable(*folder, &reason)) {
            fail(failure, tr("The folder %1 cannot be created: %2").arg(QDir::toNativeSeparators(*folder), reason));
            return false;
        }
        qCInfo(lcApp).noquote() << "Created the folder" << *folder;
    }
    if (!copyTranslations(failure))
        return false;
    return !newFontsFolder || copyFonts(failure);
}

bool CreateDefaultPrefFiles(QString* failure)
{
    createmachinexml writer;
    const auto writeMissing = [&](const QString& objectName, auto write) {
        const QString path = createmachinexml::preferenceFilePath(objectName);
        bool missing = false;
        const QString damage = xmlFileDamage(path, BoundedFile::PreferenceLimit, &missing);
        if (!missing && damage.isEmpty())
            return true;
        if (!missing && !keepDamaged(path, damage, failure))
            return false;
        if (write()) {
            qCInfo(lcApp).noquote() << "Wrote the default preferences" << path;
            return true;
        }
        fail(failure,
             tr("The preference file %1 could not be written: %2")
                 .arg(QDir::toNativeSeparators(path), createmachinexml::lastFailure()));
        return false;
    };
    softwaredefaults soft;
    if (!writeMissing(soft.name, [&] { return writer.CreateSoftPrefXML(&soft); }))
        return false;
    standardblock block;
    if (!writeMissing(block.name, [&] { return writer.CreateBlockPrefXML(&block); }))
        return false;
    standarddesign design;
    if (!writeMissing(design.name, [&] { return writer.CreateDesignPrefXML(&design); }))
        return false;
    standardmach mach;
    return writeMissing(mach.name, [&] { return writer.CreateMachPrefXML(&mach); });
}

bool CreateDefaultMachineFile(QString* failure)
{
    const QString defaultName = standardmach().defaultmachine;
    if (gMachPref && !isSafeFileName(gMachPref->defaultmachine)) {
        // The name becomes a path: a name from a file never leads out of
        // the Machine folder.
        notice(tr("%1 names the machine file \"%2\", which is not a file name in the Machine folder; %3 is "
                  "used instead.")
                   .arg(QDir::toNativeSeparators(createmachinexml::preferenceFilePath(gMachPref->name)),
                        gMachPref->defaultmachine, defaultName));
        gMachPref->defaultmachine = defaultName;
        if (!createmachinexml().CreateMachPrefXML(gMachPref))
            qCWarning(lcApp).noquote() << "The machine preferences could not be rewritten with the machine file"
                                       << defaultName;
    }
    const QString fileName = gMachPref ? gMachPref->defaultmachine : defaultName;
    QString machineName = fileName;
    machineName.replace(QLatin1Char('_'), QLatin1Char(' ')).remove(QStringLiteral(".sem"));
    machinetype machine;
    machine.SetMachineName(machineName);
    const QString path = gMachineFolder + fileName;
    bool missing = false;
    const QString damage = xmlFileDamage(path, BoundedFile::MachineLimit, &missing);
    if (!missing && damage.isEmpty())
        return true;
    if (!missing) {
        if (!keepDamaged(path, damage, failure))
            return false;
    } else if (!QDir(gMachineFolder).entryList({ QStringLiteral("*.sem") }, QDir::Files).isEmpty()) {
        return true;
    }
    if (createmachinexml().CreateMXML(&machine)) {
        qCInfo(lcApp).noquote() << "Wrote the default machine file" << createmachinexml::machineFilePath(machineName);
        return true;
    }
    fail(failure,
         tr("The machine file %1 could not be written: %2")
             .arg(QDir::toNativeSeparators(createmachinexml::machineFilePath(machineName)),
                  createmachinexml::lastFailure()));
    return false;
}
