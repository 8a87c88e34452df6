/*
 * Puts another design in place of the one on show, after the user has had a chance to save unsaved
 * changes. Callers ask maySetAside first and go on only when it returns true, because show and
 * showNewDesign do not ask themselves. A design from the machine takes another path: its file is
 * read into the design already on show, its blocks join the scene, and showReadBack then makes the
 * result current. A save under a name and a newly shown design both end by storing the design's
 * name in the software preferences.
 */
#include "designreplacer.h"

#include <QFile>

#include "commonfunctions.h"
#include "createmachinexml.h"
#include "custombox.h"
#include "designeditor.h"
#include "designfiles.h"
#include "designobj.h"
#include "designonshow.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "messagebox.h"
#include "mymainscene.h"
#include "mymainview.h"
#include "rapidinputdialog.h"
#include "readallxml.h"
#include "mylistofblocks.h"
#include "sidepanelhost.h"
#include "softwaredefaults.h"
#include "textpathitem.h"
#include "typeddesignname.h"

namespace {

// This name doubles as a marker: a design that carries it counts as not yet named, so saving it
// asks for a name first.
const QLatin1String UntitledName("Untitled");

bool isUntitled(designobj* design) { return !design || design->DesignName() == UntitledName; }

} // namespace

DesignReplacer::DesignReplacer(QWidget* parentWindow, mymainview* canvas, DesignOnShow* onShow,
                               SidePanelHost* sidePanels)
    : QObject(parentWindow)
    , window(parentWindow)
    , view(canvas)
    , shown(onShow)
    , panels(sidePanels)
{
}

void DesignReplacer::tell(const QString& text, bool critical)
{
    // Untitled, as the program's other boxes are: a screen reader then
    // names the box by its text, not by the program's name.
    messagebox::tell(window, critical ? QMessageBox::Critical : QMessageBox::Information, text);
}

// --- the question and saving ----------------------------------------------------

bool DesignReplacer::maySetAside()
{
    if (shown->isClean())
        return true;
    const int answer =
        custombox::showcustombox(tr("The current design has changes that are not saved. Do you want to save them?"),
                                 QString(), tr("Yes"), tr("No"), 1000, window);
    // The box answers 2 for Yes and 3 for No. Any other value, as from a closed box, leaves the
    // design where it is.
    if (answer == 3)
        return true;
    if (answer != 2)
        return false;
    // Cancelling the name box counts as a failed save here, so the caller is told to keep the
    // design.
    const bool saved = isUntitled(shown->design()) ? saveWithName() : shown->save();
    if (saved)
        shown->markSaved();
    return saved;
}

bool DesignReplacer::writeCurrentDesign()
{
    QString reason;
    if (shown->write(&reason))
        return true;
    // Without a design there is no file to name in a message, so the failure is only returned.
    if (shown->design())
        tell(DesignFiles::notSavedMessage(shown->filePath(), reason), true);
    return false;
}

bool DesignReplacer::saveWithName()
{
    view->mainscene->clearSelection();
    designobj* design = shown->design();
    if (!design)
        return false;
    if (isUntitled(design)) {
        const TypedDesignName typed = TypedDesignName::check(
            rapidinputdialog::gettext(tr("Save New Design As..."), QString(), false, true, window));
        if (typed.status == TypedDesignName::Cancelled)
            return false;
        if (typed.status == TypedDesignName::Refused) {
            tell(typed.reason, true);
            return false;
        }
        // The whole name as typed, dots and all: the file asked about is the
        // file written.
        if (QFile::exists(createmachinexml::designFilePath(typed.name))
            && custombox::showcustombox(
                   tr("Design with same name already exists. \n Do you want to over write the design?"), QString(),
                   tr("Yes"), tr("No"), 1000, nullptr)
                != 2)
            return false;
        design->SetDesignName(typed.name);
        view->mainscene->designname = typed.name;
        view->mainscene->update();
        if (!writeCurrentDesign()) {
            // The untitled name goes back into both the design and the scene, so the next save
            // asks for a name again instead of taking the one that failed.
            design->SetDesignName(UntitledName);
            view->mainscene->designname = UntitledName;
            view->mainscene->update();
            return false;
        }
    } else if (!writeCurrentDesign()) {
        return false;
    }
    storeCurrentDesignName();
    return true;
}

// --- the design on show -----------------------------------------------------------

void DesignReplacer::showNewDesign()
{
    auto* design = new designobj;
    design->SetDesignDefaults();
    show(design);
}

void DesignReplacer::show(designobj* design)
{
    // The replacement comes first because storeCurrentDesignName takes the name from the design on
    // show, which must already be the new one.
    shown->replace(design);
    storeCurrentDesignName();
    panels->closeArea();
}

void DesignReplacer::storeCurrentDesignName()
{
    designobj* design = shown->design();
    if (!gSoftDefaults || !design)
        return;
    gSoftDefaults->CurrentDesign = design->DesignName();
    createmachinexml writer;
    writer.CreateSoftPrefXML(gSoftDefaults);
}

// --- a design read back from the machine ------------------------------------------

bool DesignReplacer::readDesignFile(const QString& path)
{
    readallxml reader;
    return reader.readdesignxml(path, shown->design(), view->editor, true);
}

void DesignReplacer::showBlocksReadBack()
{
    // A design must be on show here, since it is used without a null check.
    designobj* design = shown->design();
    view->mainscene->designname = design->DesignName();
    // The loop runs over its own list value, so it stays valid even if adding a block to the
    // canvas changes the design's list.
    const QList<baseblockentity*> blocks = design->blocks();
    for (baseblockentity* block : blocks) {
        if (auto* text = qobject_cast<textpathitem*>(block)) {
            view->editor->addtextobject(text);
        } else if (auto* path = qobject_cast<linecurvepathitem*>(block)) {
            if (path->TypeofBlock() == CommonFunctions::Vector)
                view->editor->addvectorblock(path);
            else if (path->TypeofBlock() == CommonFunctions::Point)
                view->editor->addpointblock(path);
        }
    }
    view->mainscene->clearSelection();
    view->mainscene->update();
}

void DesignReplacer::showReadBack()
{
    // A send of the design as it was is over: what was read into it
    // replaces it.
    if (DesignSend* send = shown->sendUnderWay())
        shown->settleSend(send->number(), DesignSend::End::Replaced);
    shown->showAsItStands();
    // Only the preferences in memory take the name at this step; storeCurrentDesignName, which
    // also writes their file, is not called.
    if (gSoftDefaults)
        gSoftDefaults->CurrentDesign = shown->design()->DesignName();
}
