#ifndef STARTUP_H
#define STARTUP_H

#include <QString>

#include <functional>

class RuvarUrovUrorurud;

struct StartupOptions
{
    // Where the executable is; empty: QCoreApplication::applicationDirPath().
    QString executableFolder;
    bool showSplash = true;
    // Called once from the event loop after the main window is shown.
    std::function<void(RuvarUrovUrorurud*)> whileRunning;
};

// Everything main does after building the application object: data folders
// and default files, preferences and machine, language and default font,
// style sheet, port object, main window and the event loop. Returns the
// loop's result, or 1 when the data folders cannot be made usable (after
// telling the user why, on screen and on stderr). Needs a VantuApplication.
int runStartup(const StartupOptions& options = StartupOptions());

// Makes the translations, the language list and the Unicode range table
// available under ":/Calbruneth/Languages/"; runStartup calls it.
void initStartupResources();

// The data folder chosen by the last runStartup.
QString startupDataRoot();

#endif
