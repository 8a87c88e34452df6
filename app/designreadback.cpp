// What the machine session does with what the machine sends back: its design as
// bytes, the name of its design (the local file of that name is opened), and the
// marking log; and the re-layout of all text blocks that follows such reads.
//
// Names from the machine are data: one that is not a plain file name is
// refused before it becomes part of a path. A design rebuilt from the
// machine's bytes never replaces a local file of its name, since the stream
// does not carry everything the file holds.
#include "designreadback.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "applog.h"
#include "commonviewfunc.h"
#include "counterreadback.h"
#include "createmachinexml.h"
#include "designreplacer.h"
#include "designobj.h"
#include "designonshow.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "machinesessionhost.h"
#include "machinetype.h"
#include "messagebox.h"
#include "portmasterallports.h"
#include "safefilename.h"
#include "softwaredefaults.h"
#include "textpathitem.h"

namespace {

const char UntitledName[] = "Untitled";

QString designFilePath(const QString& name) { return gDesignsFolder + name + QStringLiteral(".sim"); }

} // namespace

DesignReadBack::DesignReadBack(PortMasterAllPorts* linkPort, MachineSessionHost* windowHost, DesignOnShow* onShow,
                               DesignReplacer* designReplacer, QWidget* parentWindow, CounterReadBack* counterReadBack,
                               QObject* parent)
    : QObject(parent)
    , port(linkPort)
    , host(windowHost)
    , shown(onShow)
    , replacer(designReplacer)
    , window(parentWindow)
    , counters(counterReadBack)
{
}

void DesignReadBack::tell(const QString& text, bool critical)
{
    messagebox::tell(window, critical ? QMessageBox::Critical : QMessageBox::Information, text);
}

bool DesignReadBack::takeEmptyDesignOwed()
{
    const bool owed = emptydesignowed;
    emptydesignowed = false;
    return owed;
}

void DesignReadBack::designBytesReceived(const QByteArray& recdbytes)
{
    if (port)
        port->commandAnswered();

    // Read into a scratch design first: a stream that cannot be read, or a
    // name that is no plain file name, changes nothing on show or on disk.
    QString name;
    {
        designobj scratch;
        commonviewfunc reader;
        reader.MaketheDesignfromBytes(&scratch, recdbytes);
        const QList<baseblockentity*> made = scratch.blocks();
        scratch.setBlocks({});
        qDeleteAll(made);
        if (reader.LastReadStatus() == commonviewfunc::StreamReadStatus::Refused) {
            tell(tr("The design from the machine could not be read: %1").arg(reader.StreamError()), true);
            return;
        }
        name = scratch.DesignName();
    }
    if (!isSafeFileName(name)) {
        tell(tr("The machine's design is named \"%1\", which is not a plain file name. Nothing was read "
                "or written.")
                 .arg(name),
             true);
        return;
    }
    if (!replacer->maySetAside())
        return;

    replacer->showNewDesign();
    commonviewfunc builder;
    const bool skipped = builder.MaketheDesignfromBytes(shown->design(), recdbytes);
    shown->designTouched();
    replacer->showBlocksReadBack();

    if (!skipped) {
        // The design on show is the machine's own: the machine holds the
        // bytes it sent, which a design read from them encodes to again.
        shown->takeMachineDesign(recdbytes);
        if (QFileInfo::exists(designFilePath(name))) {
            // The local file may hold more than the stream carries: it stays,
            // and the machine's copy is on show as unsaved changes.
            shown->markUnsaved();
            tell(tr("The design %1 from the machine is shown unsaved: a design of that name is already "
                    "on this computer and was kept as it is.")
                     .arg(name));
        } else {
            shown->save();
        }
        return;
    }
    if (port && port->lockedtoother()) {
        tell(tr("Some Blocks had problems. The problematic blocks are skipped."), true);
        return;
    }
    tell(tr("Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait "
            "till the app disconnects from machine. Then restart the machine. When WIFI is connected, "
            "then Re-Connect the machine. Do not shut down the APP during this process."),
         true);
    emptydesignowed = true;
}

void DesignReadBack::askName()
{
    if (port && !port->getdesignnamefrommachine())
        tell(tr("The design was not read from the machine: the machine is busy with another command. Please try "
                "again."));
}

void DesignReadBack::nameUnanswered()
{
    tell(tr("The machine did not name its design: it did not answer. The design on show stays as it is."), true);
}

void DesignReadBack::designNameReceived(const QByteArray& recdbytes)
{
    qCDebug(lcApp) << "Design name received" << recdbytes;
    QCoreApplication::processEvents();
    if (port)
        port->commandAnswered();

    // The first two bytes are not part of the name; it ends at its first
    // zero byte.
    QByteArray field = recdbytes.mid(2);
    const int zero = field.indexOf('\0');
    if (zero >= 0)
        field.truncate(zero);
    const QString name = QString::fromLatin1(field).trimmed();
    if (!isSafeFileName(name)) {
        tell(tr("The machine names its design \"%1\", which is not a plain file name. Nothing was opened.").arg(name),
             true);
        return;
    }
    if (!replacer->maySetAside())
        return;

    const QString path = designFilePath(name);
    qDebug() << path;
    if (QFileInfo(path).isFile()) {
        replacer->showNewDesign();
        if (!replacer->readDesignFile(path)) {
            tell(tr("Some Problem in opening the Design. \nOpened a New Design Instead."));
            return;
        }
        // Counters the machine steps itself come from the machine first;
        // the design is shown when they arrive.
        if (CounterReadBack::hasMachineCounters(shown->design())) {
            counters->readAtOpen();
            return;
        }
        replacer->showReadBack();
        createmachinexml writer;
        writer.CreateSoftPrefXML(gSoftDefaults);
        refreshTextBlocks();
        return;
    }
    replacer->showNewDesign();
    replacer->showReadBack();
    refreshTextBlocks();
    tell(tr("The design %1 does not exist in this device, opened a new design instead.").arg(name));
}

void DesignReadBack::logBytesReceived(const QByteArray& recdbytes)
{
    if (recdbytes.isEmpty())
        return;
    // The log is named after the design on show, in the CSV folder.
    designobj* design = shown->design();
    QString base = design ? design->DesignName().trimmed() : QString();
    if (base.isEmpty() || base == QLatin1String(UntitledName) || !isSafeFileName(base))
        base = QStringLiteral("MarkingLog");
    commonviewfunc writer;
    QString reason;
    if (!writer.CreateLogfilefrombytes(recdbytes, base, &reason))
        tell(tr("The marking log could not be written to %1: %2")
                 .arg(QDir::toNativeSeparators(gCSVFolder + base + QStringLiteral(".csv")), reason),
             true);
}

// Every text block is laid out again with its codes expanded, and every
// block is tested against the marking window; those outside are reported
// together once the walk is done.
void DesignReadBack::refreshTextBlocks()
{
    designobj* design = shown->design();
    if (!design || !gMachine)
        return;
    const double xmax = gMachine->XMax() * 10.0;
    const double ymax = gMachine->YMax() * 10.0;
    QStringList outside;
    const QList<baseblockentity*> blocks = design->blocks();
    for (int i = 0; i < blocks.size(); ++i) {
        baseblockentity* block = blocks.at(i);
        bool out = false;
        if (auto* text = qobject_cast<textpathitem*>(block)) {
            commonviewfunc layout;
            text->SetMarkingString(layout.GetMarkingString(text, design));
            text->setmyPath(layout.AddFontText(text, text->InsertionPoint()));
            out = text->checkOutofMarkingWindow(xmax, ymax);
        } else if (auto* path = qobject_cast<linecurvepathitem*>(block)) {
            out = path->checkOutofMarkingWindow(xmax, ymax);
        } else {
            continue;
        }
        if (out)
            outside << tr("%1: %2").arg(i + 1).arg(block->NameinList());
    }
    host->repaintDesign();
    if (!outside.isEmpty()) {
        tell(tr("These blocks lie outside the marking window:\n%1").arg(outside.join(QLatin1Char('\n'))), true);
    }
}
