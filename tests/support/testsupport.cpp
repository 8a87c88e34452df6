#include "testsupport.h"

#include <QDir>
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

}
