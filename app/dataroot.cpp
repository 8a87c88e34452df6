/*
 * Picks the program's data folder as the first match among an environment override, the program's
 * own folder and the per-user data folder, putting only the second to a real write test.
 */
#include "dataroot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

bool isFolderWritable(const QString& folder, QString* reason)
{
    const QFileInfo info(folder);
    if (!info.exists() || !info.isDir()) {
        if (reason)
            *reason = info.exists() ? QStringLiteral("it is not a folder") : QStringLiteral("it does not exist");
        return false;
    }
    // Creating a file catches what permission bits can miss, such as a read-only mount; the probe
    // is deleted when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".brivolte-write-test-XXXXXX")));
    // The write is buffered, so a full disk may show only at the flush.
    if (!probe.open() || probe.write("x", 1) != 1 || !probe.flush()) {
        if (reason)
            *reason = probe.errorString();
        return false;
    }
    return true;
}

DataRootChoice chooseDataRoot(const QString& executableFolder, const QProcessEnvironment& environment)
{
    const QString home = environment.value(QStringLiteral("BRIVOLTE_HOME")).trimmed();
    if (!home.isEmpty())
        return { QDir::cleanPath(QDir(home).absolutePath()), QStringLiteral("set by BRIVOLTE_HOME") };

    const QDir executableDir(executableFolder);
    const bool portableMarker = QFileInfo(executableDir.filePath(QStringLiteral("portable"))).isFile();
    const bool settingsFolder = QFileInfo(executableDir.filePath(QStringLiteral("Settings"))).isDir();
    // A marked folder that cannot be written to falls through to the per-user one.
    if ((portableMarker || settingsFolder) && isFolderWritable(executableFolder))
        return { QDir::cleanPath(executableDir.absolutePath()),
                 portableMarker ? QStringLiteral("the program's folder holds a \"portable\" marker")
                                : QStringLiteral("the program's folder holds a Settings folder") };

    QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME")).trimmed();
    // A relative path counts as unset: with HOME=/home/u the result is then
    // /home/u/.local/share/brivolte.
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = environment.value(QStringLiteral("HOME"), QDir::homePath()) + QStringLiteral("/.local/share");
    return { QDir::cleanPath(dataHome + QStringLiteral("/brivolte")), QStringLiteral("the user's data folder") };
}
