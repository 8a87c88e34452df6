/*
 * Keeps the canvas's design, the global gDesign, the undo group and the one send to the machine in
 * step. replace() takes down the old history, swaps both pointers, settles the send, deletes the
 * old design and puts up the next. A revision number ties the rest together: undo steps, a change
 * of active stack and designTouched() raise it, beginSend() stores it with the bytes, and held()
 * reuses those bytes only while it is unchanged. write() takes the file's machine flag from
 * held(), so a save may encode the design. Until setView() is called design() is null, and nothing
 * is saved or sent.
 */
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
#include "messagebox.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"

DesignOnShow::DesignOnShow(QUndoGroup* undoGroup, QWidget* parentWindow)
    : QObject(parentWindow)
    , undogroup(undoGroup)
    , window(parentWindow)
{
    // What a settled send reports can be queued and recorded.
    qRegisterMetaType<DesignSend::Origin>();
    qRegisterMetaType<DesignSend::End>();
    // Every step of the history, and another design's history taking its
    // place, is a new revision; clearing the history after a save is not.
    connect(undogroup, &QUndoGroup::indexChanged, this, [this] {
        // QUndoStack::clear() emits indexChanged too; without this check, clearing the history
        // would make the bytes of a send under way look outdated.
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

void DesignOnShow::setLink(PortMasterAllPorts* link) { port = link; }

designobj* DesignOnShow::design() const { return view ? view->currentdesign.data() : nullptr; }

void DesignOnShow::replace(designobj* next)
{
    if (view && view->currentdesign) {
        // The blocks and the history of the design that goes leave the
        // canvas with it.
        view->mainscene->clearSelection();
        // Removing the active stack makes the group emit activeStackChanged, so changed() goes out
        // here while design() still returns the old design.
        if (view->editor->undostack)
            undogroup->removeStack(view->editor->undostack);
        view->editor->removeundostack();
    }
    designobj* old = gDesign;
    if (view)
        view->currentdesign = nullptr;
    gDesign = next;
    // showStartingDesign() may pass gDesign itself; old and next are then one object, which must
    // not be deleted.
    if (old != next) {
        // The bytes of a send under way stand for the design that went, not
        // for one that may come to take its place in memory.
        if (send)
            settleSend(send->number(), DesignSend::End::Replaced);
        delete old;
    }
    if (!view || !next)
        return;
    view->currentdesign = next;
    showAsItStands();
}

void DesignOnShow::showAsItStands()
{
    designobj* shown = design();
    if (!shown)
        return;
    view->editor->adddesignblkstoscene(shown);
    view->mainscene->designname = shown->DesignName();
    startHistory();
    view->mainscene->update();
}

void DesignOnShow::startHistory()
{
    view->editor->initialiseundostack();
    undogroup->addStack(view->editor->undostack);
    // Activating the fresh stack raises the revision and emits changed(), so the blocks have to be
    // on the canvas by now.
    undogroup->setActiveStack(view->editor->undostack);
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

// A group without an active stack counts as clean, so this is true when nothing is on show.
bool DesignOnShow::isClean() const { return undogroup->isClean(); }

void DesignOnShow::clearHistory()
{
    if (!undogroup->activeStack())
        return;
    // Only the revision is held back: if the history was not clean, cleanChanged still leads to
    // changed().
    const QScopedValueRollback<bool> keep(clearing, true);
    undogroup->activeStack()->clear();
}

void DesignOnShow::markSaved()
{
    if (undogroup->activeStack())
        undogroup->activeStack()->setClean();
}

void DesignOnShow::markUnsaved()
{
    // No undo or redo leads back to a clean state after this; it takes markSaved(), clearHistory()
    // or a fresh history.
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

DesignSend* DesignOnShow::beginSend(DesignSend::Origin origin, QString* error)
{
    if (send)
        settleSend(send->number(), DesignSend::End::Replaced);
    designobj* shown = design();
    if (!shown)
        return nullptr;
    // An empty design travels as a transfer without bytes.
    const bool empty = origin == DesignSend::Origin::EmptyDesign
        || (origin == DesignSend::Origin::FirstUse && shown->blocks().isEmpty());
    QByteArray bytes;
    if (!empty) {
        bytes = encode(true, error);
        // Designs that travel without bytes skipped this branch, so no bytes means the encoding
        // failed; no send number is used up.
        if (bytes.isEmpty())
            return nullptr;
    }
    send = std::make_unique<DesignSend>(origin, ++sendcount, bytes, shown, revision);
    return send.get();
}

void DesignOnShow::settleSend(int number, DesignSend::End end)
{
    // If send 1 was replaced by send 2, a late settling of 1 finds number 2 here and leaves it
    // running.
    if (!send || send->number() != number)
        return;
    // Moved out before the signal, so that a slot sees no send under way and may begin the next
    // one.
    const std::unique_ptr<DesignSend> settled = std::move(send);
    emit sendSettled(number, settled->origin(), end);
}

void DesignOnShow::designTouched()
{
    ++revision;
    emit changed();
}

bool DesignOnShow::held() const
{
    designobj* shown = design();
    if (!port || !shown || !port->knowsMachineDesign())
        return false;
    // A send begun at revision 7 stands for the design until an edit makes it 8; then the design
    // is encoded again. A send without bytes is never compared.
    if (send && !send->bytes().isEmpty() && send->design() == shown && send->revision() == revision)
        return port->machineHolds(send->bytes());
    return port->machineHolds(encode(false, nullptr));
}

void DesignOnShow::forgetMachineDesign()
{
    if (port)
        port->forgetMachineDesign();
    emit changed();
}

void DesignOnShow::takeMachineDesign(const QByteArray& stream)
{
    if (port)
        port->takeMachineDesign(stream);
    emit changed();
}

bool DesignOnShow::machineCountersStepped(const QByteArray& counterBytes)
{
    return port && port->machineCountersStepped(counterBytes);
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
    // The flag set above stays on the design in memory even if this write fails.
    return DesignFiles::writeDesign(shown, reason);
}

bool DesignOnShow::save()
{
    // Refused without a message; the box below is for a write that failed.
    if (openinginprogress || !design())
        return false;
    QString reason;
    if (write(&reason))
        return true;
    messagebox::tell(window, QMessageBox::Critical, DesignFiles::notSavedMessage(filePath(), reason),
                     QApplication::applicationName());
    return false;
}
