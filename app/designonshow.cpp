#include "designonshow.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QUndoGroup>
#include <QUndoStack>

#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "designeditor.h"
#include "designfiles.h"
#include "designobj.h"
#include "globals.h"
#include "machinedesignsync.h"
#include "messagebox.h"
#include "mymainview.h"
#include "softwaredefaults.h"

DesignOnShow::DesignOnShow(QUndoGroup* undoGroup, QWidget* parentWindow)
    : QObject(parentWindow)
    , undogroup(undoGroup)
    , window(parentWindow)
{
    // Every step of the history, and another design's history taking its
    // place, is a new revision; clearing the history after a save is not.
    connect(undogroup, &QUndoGroup::indexChanged, this, [this] {
        if (!clearing)
            ++revision;
    });
    connect(undogroup, &QUndoGroup::activeStackChanged, this, [this] {
        ++revision;
        emit changed();
    });
    connect(undogroup, &QUndoGroup::cleanChanged, this, &DesignOnShow::changed);
}

void DesignOnShow::setView(mymainview* canvas) { view = canvas; }

void DesignOnShow::setMachineRecord(MachineDesignSync* machineRecord) { record = machineRecord; }

designobj* DesignOnShow::design() const { return view ? view->currentdesign.data() : nullptr; }

void DesignOnShow::replace(designobj* next)
{
    designobj* old = gDesign;
    if (view)
        view->currentdesign = nullptr;
    gDesign = next;
    if (old != next) {
        // The bytes of a send under way stand for the design that went, not
        // for one that may come to take its place in memory.
        sendSettled();
        delete old;
    }
    if (view)
        view->currentdesign = next;
}

void DesignOnShow::showStartingDesign()
{
    designobj* first = gDesign;
    if (!first) {
        first = new designobj;
        first->SetDesignDefaults();
    }
    replace(first);
}

QString DesignOnShow::filePath() const
{
    designobj* shown = design();
    return shown ? createmachinexml::designFilePath(shown->DesignName()) : QString();
}

bool DesignOnShow::isClean() const { return undogroup->isClean(); }

void DesignOnShow::clearHistory()
{
    if (!undogroup->activeStack())
        return;
    const QScopedValueRollback<bool> keep(clearing, true);
    undogroup->activeStack()->clear();
}

void DesignOnShow::markUnsaved()
{
    if (view && view->editor->undostack)
        view->editor->undostack->resetClean();
}

QByteArray DesignOnShow::encode(bool keepIndication, QString* error) const
{
    designobj* shown = design();
    if (!shown)
        return QByteArray();
    ++encodecount;
    // A comparison leaves the barcode-counter indication as the last send
    // left it.
    const bool indication = gSoftDefaults && gSoftDefaults->barcodecounter;
    commonviewfunc encoder;
    const QByteArray bytes = encoder.MaketheBytestoSend(shown);
    if (error)
        *error = encoder.StreamError();
    if (!keepIndication && gSoftDefaults)
        gSoftDefaults->barcodecounter = indication;
    return bytes;
}

QByteArray DesignOnShow::encodeToSend(QString* error) { return encode(true, error); }

void DesignOnShow::sendStarted(const QByteArray& bytes)
{
    ++sendcount;
    sentbytes = bytes;
    sentdesign = design();
    sentrevision = revision;
}

void DesignOnShow::sendSettled()
{
    sentbytes.clear();
    sentdesign = nullptr;
}

void DesignOnShow::designTouched()
{
    ++revision;
    emit changed();
}

bool DesignOnShow::held() const
{
    designobj* shown = design();
    if (!record || !shown || !record->knowsMachineDesign())
        return false;
    if (!sentbytes.isEmpty() && sentdesign == shown && sentrevision == revision)
        return record->holdsBytes(sentbytes);
    return record->holdsBytes(encode(false, nullptr));
}

bool DesignOnShow::write(QString* reason)
{
    designobj* shown = design();
    if (!shown)
        return false;
    // The file says the machine holds this design exactly when the machine
    // confirmed the bytes it encodes to now.
    shown->SetLoadedDesign(held());
    ++writecount;
    return DesignFiles::writeDesign(shown, reason);
}

bool DesignOnShow::save()
{
    if (openinginprogress || !design())
        return false;
    QString reason;
    if (write(&reason))
        return true;
    messagebox::tell(window, QMessageBox::Critical, DesignFiles::notSavedMessage(filePath(), reason),
                     QApplication::applicationName());
    return false;
}
