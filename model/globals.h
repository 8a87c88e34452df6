#ifndef GLOBALS_H
#define GLOBALS_H

#include <QString>

class machinetype;
class standardblock;
class standarddesign;
class standardmach;
class softwaredefaults;
class designobj;

// The program's shared state: made at start-up, read directly by every part,
// kept until exit.
extern machinetype* gMachine;
extern standardblock* gBlockPref;
extern standarddesign* gDesignPref;
extern standardmach* gMachPref;
extern softwaredefaults* gSoftDefaults;
extern designobj* gDesign;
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
// defaults. What the floors above keep that points at these globals (the
// port object points at the machine) goes first, through the releasers they
// handed in; then the current design is deleted and left null.
void resetGlobals(const QString& appFolder = QString());

// Hands in how a floor above releases what it keeps pointing at these
// globals; resetGlobals calls every releaser, in the order handed in, before
// it replaces anything. Handing the same releaser in again changes nothing.
void addGlobalsReleaser(void (*release)());

// Makes the resources compiled into the core library available; safe to
// call more than once.
void initCoreResources();

#endif
