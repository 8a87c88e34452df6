#ifndef GLOBALS_H
#define GLOBALS_H

#include <QString>

class machinetype;
class standardblock;
class standarddesign;
class standardmach;
class softwaredefaults;
class designobj;
class PortMasterAllPorts;

// The program's shared state: made at start-up, read directly by every part,
// kept until exit.
extern machinetype* gMachine;
extern standardblock* gBlockPref;
extern standarddesign* gDesignPref;
extern standardmach* gMachPref;
extern softwaredefaults* gSoftDefaults;
extern designobj* gDesign;
extern PortMasterAllPorts* gPort;
extern QString gLanguage;
extern QString gMachineFilePath;

// Data folders below the application folder, each ending in "/".
extern QString gSettingsFolder;
extern QString gMachineFolder;
extern QString gFontsFolder;
extern QString gManualFolder;
extern QString gVideosFolder;
extern QString gLanguagesFolder;
extern QString gDesignsFolder;
extern QString gCSVFolder;
extern QString gDXFFolder;
extern QString gPLTFolder;

// Points the ten folder paths below appFolder ("<appFolder>/PLT/", ...).
// Creates nothing on disk.
void setDataFolders(const QString& appFolder);

// Replaces the preference objects and the current machine by new default
// ones (in the order start-up makes them), clears the language entry and
// points the folders below appFolder. Tests call it so each starts from the
// defaults. The port object (which points at the machine) and the current
// design are deleted and left null.
void resetGlobals(const QString& appFolder = QString());

// Makes the resources compiled into the core library available; safe to
// call more than once.
void initCoreResources();

#endif
