/*
 * Brings the process to a known state before a test, and lists the GL drivers mapped into it.
 * resetGlobals() has to run before the folder globals are read, since the folders made on disk
 * take their paths from them.
 */
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include "globals.h"
#include "linecurvepathitem.h"
#include "logoblockimage.h"

namespace testsupport {

QString resetToDefaults()
{
    // No test ever reaches past loopback, however it is started.
    qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
    static std::unique_ptr<QTemporaryDir> root;
    // The static owner keeps the folder alive after the call returns. A further call deletes the
    // earlier folder, so paths kept from before it no longer exist.
    root = std::make_unique<QTemporaryDir>();
    resetGlobals(root->path());
    // As the program does at start-up: logo blocks image through the PLT
    // and DXF importers.
    linecurvepathitem::setLogoImageFunction(&logoblockimage::ImageLogoBlock);
    for (const QString& folder : { gSettingsFolder, gMachineFolder, gFontsFolder, gManualFolder, gVideosFolder,
                                   gLanguagesFolder, gDesignsFolder, gCSVFolder, gDXFFolder, gPLTFolder })
        QDir().mkpath(folder);
    return root->path();
}

QStringList loadedGlDrivers()
{
    static const QRegularExpression driver(QStringLiteral("(libGLX_|libEGL_|_dri\\.so|libgallium|_drv_video)[^/]*$"));
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList found;
    if (!maps.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        // A mapping without a path has no slash and is passed over.
        if (line.contains('/') && driver.match(path).hasMatch() && !found.contains(path))
            found << path;
    }
    return found;
}
}
