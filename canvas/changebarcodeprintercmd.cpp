/*
 * Swaps the three printer settings of a block between a snapshot taken at construction and the
 * wanted values, telling the editor after each swap. Merging extends the newer snapshot and leaves
 * the older one alone, so one undo takes back a whole run of typing.
 */
#include "changebarcodeprintercmd.h"

#include "editcmdsupport.h"
#include "designeditor.h"
#include "nongraphicentity.h"

changebarcodeprintercmd::changebarcodeprintercmd(nongraphicentity* block, const printersettings& wanted, int typingrun,
                                                 designeditor* editor, QUndoCommand* parent)
    : QUndoCommand(parent)
    , block(block)
    , editor(editor)
    , before(settingsof(block))
    , after(wanted)
    , typingrun(typingrun)
{
}

// A null block gives empty settings, whereas apply() needs a real one.
changebarcodeprintercmd::printersettings changebarcodeprintercmd::settingsof(nongraphicentity* block)
{
    printersettings settings;
    if (block) {
        settings.location = block->PrinterLocation();
        settings.templatefile = block->PRNFileName();
        settings.mapping = block->BarCombination();
    }
    return settings;
}

void changebarcodeprintercmd::apply(const printersettings& settings)
{
    block->SetPrinterLocation(settings.location);
    block->SetPRNFileName(settings.templatefile);
    block->SetBarCombination(settings.mapping);
    editcmdsupport::notify(editor, block);
}

void changebarcodeprintercmd::redo() { apply(after); }

void changebarcodeprintercmd::undo() { apply(before); }

bool changebarcodeprintercmd::mergeWith(const QUndoCommand* other)
{
    // The cast relies on QUndoStack offering only commands with the same id() for merging.
    const auto* next = static_cast<const changebarcodeprintercmd*>(other);
    if (typingrun == 0 || next->typingrun != typingrun || next->block != block)
        return false;
    // Only the location is typed; a run that changed anything else is not
    // one run of typing.
    if (next->before.templatefile != after.templatefile || next->before.mapping != after.mapping
        || next->after.templatefile != after.templatefile || next->after.mapping != after.mapping)
        return false;
    // If run 3 types "L" and then "LP" into an empty location, before stays empty and after
    // becomes "LP".
    after = next->after;
    // Typed back to where it started: the run leaves nothing to undo.
    if (after == before)
        setObsolete(true);
    return true;
}
