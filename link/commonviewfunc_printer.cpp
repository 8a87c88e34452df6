/*
 * Picks the barcode-printer block to print and supplies the marking strings its job needs. Both
 * GenPRNTempFile overloads choose a block and end in PrintBarcode, which passes the block's fields
 * and a lookup into the design to BarcodeJob::print. Where there is no job they return Printed,
 * which callers cannot tell from a real print.
 */
#include "commonviewfunc.h"

#include "barcodejob.h"
#include "designobj.h"
#include "nongraphicentity.h"
#include "textpathitem.h"

int commonviewfunc::PrintBarcode(designobj* design, nongraphicentity* block)
{
    if (!design || !block || !block->isBarPrinter())
        return BarcodeJob::Printed; // no job: nothing to do
    // A marking position counts from 1: the block at sort index position - 1.
    const auto markingStringAt = [design](int position, QString* markingString) {
        // Position 1 reads index 0; lower positions name no block.
        baseblockentity* named = position >= 1 ? design->GetBlockfromList(position - 1) : nullptr;
        auto* text = named && named->isText() ? qobject_cast<textpathitem*>(named) : nullptr;
        if (!text)
            return false;
        *markingString = text->MarkingString();
        return true;
    };
    return BarcodeJob::print(block->PRNFileName(), block->BarCombination(), block->PrinterLocation(), markingStringAt);
}

int commonviewfunc::GenPRNTempFile(designobj* design)
{
    if (!design)
        return BarcodeJob::Printed;
    for (baseblockentity* block : design->blocks()) {
        auto* printer = block->isBarPrinter() ? qobject_cast<nongraphicentity*>(block) : nullptr;
        // The first printer block ends the search, even when its job fails.
        if (printer)
            return PrintBarcode(design, printer);
    }
    return BarcodeJob::Printed;
}

int commonviewfunc::GenPRNTempFile(designobj* design, int index)
{
    if (!design || index < 0 || index >= design->blocks().size())
        return BarcodeJob::Printed;
    // Other non-graphic blocks pass this cast too; PrintBarcode filters them out by isBarPrinter.
    auto* block = qobject_cast<nongraphicentity*>(design->blocks().at(index));
    return block ? PrintBarcode(design, block) : int(BarcodeJob::Printed);
}
