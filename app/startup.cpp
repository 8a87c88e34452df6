#include "startup.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QTextCodec>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <memory>

#include "applog.h"
#include "datafolders.h"
#include "dataroot.h"
#include "fileicon.h"
#include "globals.h"
#include "languageselection.h"
#include "messagebox.h"
#include "linecurvepathitem.h"
#include "logoblockimage.h"
#include "machinetype.h"
#include "portmasterallports.h"
#include "readallxml.h"
#include "ruvarurovurorurud.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"
#include "stylesheets.h"

// Outside any namespace: the resource's init function is global.
void initStartupResources() { Q_INIT_RESOURCE(languages); }

namespace {

QString chosenDataRoot;

// The data folders could not be made usable: say where and why, on screen
// and on stderr, since the program cannot run without them.
int refuseToStart(const QString& reason)
{
    const QString text = QCoreApplication::translate("main", "Brivolte cannot start: %1").arg(reason);
    std::fprintf(stderr, "%s\n", qPrintable(text));
    std::fflush(stderr);
    messagebox::tell(nullptr, QMessageBox::Critical, text, QCoreApplication::applicationName(),
                     messagebox::OkButton::NotDefault);
    return 1;
}

std::unique_ptr<QSplashScreen> showSplash()
{
    auto splash = std::make_unique<QSplashScreen>(QPixmap());
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return splash;
    const QSize available = screens.first()->availableSize();
    const bool portrait = available.width() < available.height();
    QPixmap image(portrait ? QStringLiteral(":/Calbruneth/Images/splash-portrait.png")
                           : QStringLiteral(":/Calbruneth/Images/banner-fenristal-pc.jpg"));
    if (image.isNull())
        return splash;
    splash->setPixmap(image.scaled(available, Qt::KeepAspectRatio, Qt::FastTransformation));
    splash->show();
    return splash;
}

// Replaces a shared object, freeing the one a previous start made.
template <typename T>
void replaceGlobal(T*& global, T* value)
{
    delete global;
    global = value;
}

} // namespace

QString startupDataRoot() { return chosenDataRoot; }

int runStartup(const StartupOptions& options)
{
    initCoreResources();
    initStartupResources();
    // Logo blocks re-image themselves through the PLT and DXF importers,
    // which sit a floor above the blocks.
    linecurvepathitem::setLogoImageFunction(&logoblockimage::ImageLogoBlock);

    std::unique_ptr<QSplashScreen> splash;
    if (options.showSplash)
        splash = showSplash();

    QCoreApplication::setApplicationVersion(QStringLiteral("1.4"));
    QCoreApplication::setApplicationName(QStringLiteral("Brivolte V%1").arg(QCoreApplication::applicationVersion()));
    QCoreApplication::setOrganizationName(QStringLiteral("Sorvanek"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("sorvanek.example"));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));

    const QString executableFolder =
        options.executableFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options.executableFolder;
    const DataRootChoice root = chooseDataRoot(executableFolder);
    chosenDataRoot = root.folder;
    qCInfo(lcApp).noquote() << "Data folder:" << root.folder << "(" + root.reason + ")";

    // The port object points at the machine of an earlier start (tests
    // start more than once in one process).
    replaceGlobal(gPort, static_cast<PortMasterAllPorts*>(nullptr));
    QString failure;
    const auto refuse = [&splash](const QString& reason) {
        if (splash)
            splash->close();
        return refuseToStart(reason);
    };
    if (!CreateDataFolders(root.folder, &failure) || !CreateDefaultPrefFiles(&failure))
        return refuse(failure);

    std::unique_ptr<readallxml> reader(new readallxml);
    replaceGlobal(gMachPref, reader->readmachprefxml());
    QApplication::setWindowIcon(fileIcon(QStringLiteral(":/Calbruneth/Images/brivolte.png")));
    if (!CreateDefaultMachineFile(&failure))
        return refuse(failure);
    replaceGlobal(gBlockPref, reader->readblockprefxml());
    replaceGlobal(gSoftDefaults, reader->readsoftwarexml());
    replaceGlobal(gDesignPref, reader->readdsgprefxml());
    gMachineFilePath = gMachineFolder + gMachPref->defaultmachine;
    replaceGlobal(gMachine, reader->readmachinexml(gMachineFilePath));
    reader.reset();
    // Set aside or replaced: said before the window, so the user knows
    // where the old file is before anything else is saved.
    const QStringList notices = takeStartupNotices();
    if (!notices.isEmpty()) {
        if (splash)
            splash->close();
        messagebox::tell(nullptr, QMessageBox::Warning, notices.join(QStringLiteral("\n\n")),
                         QCoreApplication::applicationName(), messagebox::OkButton::NotDefault);
    }

    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));

    QTranslator translator;
    const bool translated = selectLanguage(&translator);

    applySizeSheet(RuvarUrovUrorurud::sizeNumberInUse());

    replaceGlobal(gPort, new PortMasterAllPorts(gMachine));
    gPort->SetPortNumber(gMachine->TypeofComnPort());

    int result = 0;
    {
        RuvarUrovUrorurud window;
        // The canvas and the side panels want the whole screen, with or
        // without a window manager to maximise the window.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        if (splash)
            splash->finish(&window);
        if (options.whileRunning)
            QTimer::singleShot(0, &window, [&window, &options] { options.whileRunning(&window); });
        result = QApplication::exec();
    }
    QGuiApplication::restoreOverrideCursor();
    if (translated)
        QCoreApplication::removeTranslator(&translator);
    return result;
}
