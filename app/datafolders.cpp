#include "datafolders.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <memory>

#include "createmachinexml.h"
#include "dataroot.h"
#include "globals.h"
#include "machinetype.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"

namespace {

const char* const ShippedLanguages = ":/Calbruneth/Languages/";
// Fonts copied into a new Fonts folder: one per language that has no
// built-in font of its own.
const char* const ShippedFonts[] = {":/Calbruneth/Fonts/Krillic Sans.shm"};

void fail(QString* failure, const QString& text)
{
    if (failure)
        *failure = text;
}

QByteArray checksum(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool readWhole(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return true;
}

// Writes bytes to path, replacing it whole; the copy is the user's to edit
// (resources are read-only, so a plain copy would be too).
bool writeCopy(const QString& path, const QByteArray& bytes, QString* failure)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        fail(failure, QStringLiteral("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::ReadOther);
    return true;
}

// "name checksum" per line.
QMap<QString, QByteArray> readStamp(const QString& path)
{
    QMap<QString, QByteArray> stamp;
    QByteArray bytes;
    if (!readWhole(path, &bytes))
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
                                  .entryList({QStringLiteral("*.qm"), QStringLiteral("*.QM"), QStringLiteral("*.csv"),
                                              QStringLiteral("*.CSV")},
                                             QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QByteArray shipped;
        if (!readWhole(QLatin1String(ShippedLanguages) + name, &shipped))
            continue;
        const QString target = gLanguagesFolder + name;
        const bool translation = name.endsWith(QLatin1String(".qm"), Qt::CaseInsensitive);
        const QByteArray shippedSum = checksum(shipped);
        if (QFileInfo::exists(target)) {
            // Only a translation this program put there and nobody changed
            // since is brought up to date; the language list and anything
            // else are the user's.
            if (!translation || !stamp.contains(name) || stamp.value(name) == shippedSum)
                continue;
            QByteArray present;
            if (!readWhole(target, &present) || checksum(present) != stamp.value(name))
                continue;
            qInfo().noquote() << "Updating the translation" << target;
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
        if (!QFileInfo::exists(target) && !writeCopy(target, bytes, failure))
            return false;
    }
    return true;
}

} // namespace

QString shippedTranslationsStampName()
{
    return QStringLiteral("ShippedTranslations.txt");
}

bool CreateDataFolders(const QString& root, QString* failure)
{
    setDataFolders(root);
    QString* const folders[] = {&gFontsFolder,   &gCSVFolder,      &gPLTFolder,    &gDXFFolder,
                                &gMachineFolder, &gDesignsFolder,  &gSettingsFolder, &gVideosFolder,
                                &gManualFolder,  &gLanguagesFolder};
    // Folders that are there are checked before anything is created, so a
    // refused start leaves the data folder as it was.
    QString reason;
    for (const QString* folder : folders) {
        if (QFileInfo::exists(*folder) && !isFolderWritable(*folder, &reason)) {
            fail(failure, QStringLiteral("The folder %1 cannot be written to: %2")
                              .arg(QDir::toNativeSeparators(*folder), reason));
            return false;
        }
    }
    const bool newFontsFolder = !QFileInfo::exists(gFontsFolder);
    for (const QString* folder : folders) {
        if (QFileInfo(*folder).isDir())
            continue;
        if (!QDir().mkpath(*folder) || !isFolderWritable(*folder, &reason)) {
            if (reason.isEmpty())
                reason = QStringLiteral("it could not be created");
            fail(failure, QStringLiteral("The folder %1 cannot be created: %2")
                              .arg(QDir::toNativeSeparators(*folder), reason));
            return false;
        }
        qInfo().noquote() << "Created the folder" << *folder;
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
        if (QFileInfo::exists(path))
            return true;
        if (write()) {
            qInfo().noquote() << "Wrote the default preferences" << path;
            return true;
        }
        fail(failure, QStringLiteral("The preference file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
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
    if (!QDir(gMachineFolder).entryList({QStringLiteral("*.sem")}, QDir::Files).isEmpty())
        return true;
    const QString fileName = gMachPref ? gMachPref->defaultmachine : QStringLiteral("Quendaric_Machine.sem");
    QString machineName = fileName;
    machineName.replace(QLatin1Char('_'), QLatin1Char(' ')).remove(QStringLiteral(".sem"));
    machinetype machine;
    machine.SetMachineName(machineName);
    if (QFileInfo::exists(gMachineFolder + fileName))
        return true;
    if (createmachinexml().CreateMXML(&machine)) {
        qInfo().noquote() << "Wrote the default machine file" << createmachinexml::machineFilePath(machineName);
        return true;
    }
    fail(failure, QStringLiteral("The machine file %1 could not be written.")
                      .arg(QDir::toNativeSeparators(createmachinexml::machineFilePath(machineName))));
    return false;
}
