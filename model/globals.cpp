/*
 * Holds the application-wide objects and data folder paths, and rebuilds them in dependency order.
 * The pointers are null until resetGlobals() first runs. Each later run deletes the old objects,
 * so pointers kept elsewhere go stale, and gDesign stays null until someone makes a design.
 */
#include "globals.h"

#include <QDir>

#include <algorithm>
#include <vector>

#include "designobj.h"
#include "machinetype.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"

machinetype* gMachine = nullptr;
standardblock* gBlockPref = nullptr;
standarddesign* gDesignPref = nullptr;
standardmach* gMachPref = nullptr;
softwaredefaults* gSoftDefaults = nullptr;
designobj* gDesign = nullptr;
QString gLanguage;
QString gMachineFilePath;

QString gSettingsFolder;
QString gMachineFolder;
QString gFontsFolder;
QString gManualFolder;
QString gVideosFolder;
QString gLanguagesFolder;
QString gDesignsFolder;
QString gCSVFolder;
QString gDXFFolder;
QString gPLTFolder;

void setDataFolders(const QString& appFolder)
{
    // Cleaning drops a trailing slash, so "/opt/app/" gives "/opt/app/Designs/". Each result ends
    // in a slash, ready for a file name. No folder is created.
    const QString base = appFolder.isEmpty() ? QString() : QDir::cleanPath(appFolder);
    const auto folder = [&base](const char* name) {
        return base + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/');
    };
    gPLTFolder = folder("PLT");
    gDXFFolder = folder("DXF");
    gCSVFolder = folder("CSV");
    gDesignsFolder = folder("Designs");
    gLanguagesFolder = folder("Languages");
    gVideosFolder = folder("Videos");
    gManualFolder = folder("Manual");
    gFontsFolder = folder("Fonts");
    gMachineFolder = folder("Machine");
    gSettingsFolder = folder("Settings");
}

namespace {

std::vector<void (*)()>& globalsReleasers()
{
    // Created on first use, so registering works even during static initialisation.
    static std::vector<void (*)()> releasers;
    return releasers;
}

}

void addGlobalsReleaser(void (*release)())
{
    // Null and repeated functions are ignored. The list is kept after a reset, so each function
    // must tolerate being called again.
    std::vector<void (*)()>& releasers = globalsReleasers();
    if (release && std::find(releasers.begin(), releasers.end(), release) == releasers.end())
        releasers.push_back(release);
}

void resetGlobals(const QString& appFolder)
{
    initCoreResources();
    // The port object points at the machine, so it goes first. The design
    // was made from the old preferences; whoever needs one makes a new one.
    for (void (*release)() : globalsReleasers())
        release();
    delete gDesign;
    gDesign = nullptr;
    delete gMachine;
    gMachine = nullptr;
    delete gMachPref;
    gMachPref = new standardmach;
    delete gBlockPref;
    gBlockPref = new standardblock;
    delete gSoftDefaults;
    gSoftDefaults = new softwaredefaults;
    delete gDesignPref;
    gDesignPref = new standarddesign;
    // Axes copy the machine preferences, so the machine comes after them.
    gMachine = new machinetype;
    gLanguage.clear();
    setDataFolders(appFolder);
    // Needs both the new preferences and the folders set just above.
    gMachineFilePath = gMachineFolder + gMachPref->defaultmachine;
}

// Q_INIT_RESOURCE must be used outside any namespace, hence this global function.
void initCoreResources() { Q_INIT_RESOURCE(core); }
