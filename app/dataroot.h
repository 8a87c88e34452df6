#ifndef DATAROOT_H
#define DATAROOT_H

#include <QProcessEnvironment>
#include <QString>

// Where the data folders (Settings, Machine, Designs, ...) live:
// 1. BRIVOLTE_HOME when set;
// 2. the executable's folder when it is writable and holds a "portable"
//    marker file or a "Settings" folder (an installation kept together);
// 3. otherwise $XDG_DATA_HOME/brivolte (~/.local/share/brivolte), so that a
//    build folder or a system folder never collects user data.
struct DataRootChoice
{
    QString folder; // absolute, no closing "/"
    QString reason; // for the log
};

DataRootChoice chooseDataRoot(const QString& executableFolder,
                              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// True when a file can really be created in folder (permission bits alone do
// not tell: they do not hold for every user).
bool isFolderWritable(const QString& folder, QString* reason = nullptr);

#endif
