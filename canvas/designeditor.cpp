/*
 * Turns block signals and tool placements into commands on one undo stack, and owns that stack and
 * the pool that keeps the blocks alive. Path and text blocks are connected to the edit slots,
 * which check the block and its values before pushing a command. A placement needs arm() first and
 * ends with the tool at rest. The delete commands reach the design's list through the relay
 * signals at the end. Commands hold plain pointers to blocks, so the stack has to be emptied
 * before the pool is.
 */
#include "designeditor.h"

#include <QDebug>
#include <QUndoStack>

#include "addhpglcmd.h"
#include "addnongraphic.h"
#include "addpointcmd.h"
#include "addtextcmd.h"
#include "baseblockentity.h"
#include "basegraphicentity.h"
#include "canvaslog.h"
#include "changeanglecmd.h"
#include "changebarcodeprintercmd.h"
#include "changehpglcmd.h"
#include "changemarkingorder.h"
#include "changetextangle.h"
#include "changetheforcecode.h"
#include "createmachinexml.h"
#include "deleteentitycmd.h"
#include "deletenongraphcmd.h"
#include "designobj.h"
#include "editcmdsupport.h"
#include "entitychangesizecmd.h"
#include "linecurvepathitem.h"
#include "modifydesigncmd.h"
#include "modifyonlytextcmd.h"
#include "modifytextcmd.h"
#include "movenodecmd.h"
#include "movetextblockcmd.h"
#include "movetextnodecmd.h"
#include "movetextoncentercmd.h"
#include "movetextoncurvecmd.h"
#include "mymainscene.h"
#include "nongraphicentity.h"
#include "pltfilelist.h"
#include "readallxml.h"
#include "textlayout.h"
#include "textpathitem.h"

designeditor::designeditor(mymainview* view)
    : QObject(view)
    , canvas(view)
{
    setObjectName(QStringLiteral("designeditor"));
    pool = new QObject(this);
    pool->setObjectName(QStringLiteral("blockpool"));

    initialiseundostack();

    // Both are callables held as members, and placement tests them before calling: a missing
    // chooser counts as a cancelled choice, a missing copier as a failed copy.
    choosefile = [this](const QString& title, int mode) { return PLTFileList::choosefile(title, mode, canvas); };
    readheldcopy = [this](textpathitem* held) { return copyheldtext(held); };
}

// Commands first (they point at blocks), then the blocks.
designeditor::~designeditor()
{
    // Both are children of this object and would be deleted anyway; deleting them by hand fixes
    // the order instead of leaving it to QObject.
    delete undostack;
    undostack = nullptr;
    delete pool;
    pool = nullptr;
}

// Follows the ownership chain from block to pool to editor, so it finds the editor only for a
// block that has joined a pool. A null block, or one without a parent, gives null.
designeditor* designeditor::of(baseblockentity* block)
{
    QObject* owner = block ? block->parent() : nullptr;
    return owner ? qobject_cast<designeditor*>(owner->parent()) : nullptr;
}

mymainscene* designeditor::scene() const { return canvas->mainscene; }

// Null when no design is open, which is why the callers here test the result before using it.
designobj* designeditor::currentdesign() const { return canvas->currentdesign.data(); }

mymainview::editgesture designeditor::gesture() const { return canvas->gesture(); }

// --- the gesture's end -------------------------------------------------------

// A released handle ends its drag: the next drag is an undo step of its own.
void designeditor::entityreleased()
{
    // index() counts the commands now applied, so the latest one sits at index() - 1, and an index
    // of 0 leaves nothing to close. The stack hands out const commands, hence the const_cast;
    // closing the chain changes only whether later edits may merge.
    if (undostack && undostack->index() > 0) {
        const QUndoCommand* top = undostack->command(undostack->index() - 1);
        if (auto* chain = dynamic_cast<const editcmdsupport::gesturechain*>(top))
            const_cast<editcmdsupport::gesturechain*>(chain)->closechain();
    }
    emit handlereleased();
}

// Connected to the blocks' setlastpoint signal, not to the undo stack; it just keeps the last
// point reported.
void designeditor::stackindexchanged(QPointF point) { lastReportedPoint = point; }

// --- the undo stack and the pool --------------------------------------------

void designeditor::initialiseundostack()
{
    // Deleting the old stack, if there is one, frees its commands, so this may be called again.
    // QUndoStack takes a limit only while it is empty, so the limit is set before anything can be
    // pushed.
    delete undostack;
    undostack = new QUndoStack(this);
    undostack->setUndoLimit(UndoLimit);
}

// Closes the design in a fixed order: blocks join the pool, the commands pointing at them go, the
// design's list is emptied, and only then are the blocks deleted. Neither a command nor the list
// is left holding a freed block. Afterwards undostack is null, and edits are turned away until
// initialiseundostack() runs.
void designeditor::removeundostack()
{
    // What the design's list holds that never reached the canvas (a block
    // read but not yet shown) is the pool's too.
    if (currentdesign()) {
        for (baseblockentity* block : currentdesign()->blocks())
            joinpool(block);
    }
    if (undostack) {
        undostack->clear();
        delete undostack;
        undostack = nullptr;
    }
    if (currentdesign()) {
        currentdesign()->setBlocks({});
        currentdesign()->RepopulateList();
    }
    // Blocks off the scene go with the pool; those on it take their handles
    // with them; what else the scene holds goes with clear().
    const QObjectList blocks = pool->children();
    // The loop walks a copy of the child list, because each deleted block removes itself from the
    // pool's own list.
    for (QObject* block : blocks)
        delete block;
    scene()->clear();
    emit designclosed();
}

// Ownership here is the QObject parent, which is separate from being on the scene: a deleted block
// can leave the scene and still belong to the pool. A block already there is left alone, so
// repeated calls do no harm.
void designeditor::joinpool(baseblockentity* block)
{
    if (block && block->parent() != pool)
        block->setParent(pool);
}

// Forgets the held text once it is no longer on this scene, for example after it was deleted. Null
// tells addtextobject() to place a new text instead of a copy.
textpathitem* designeditor::heldblock()
{
    if (heldtextitem && heldtextitem->scene() != scene())
        heldtextitem = nullptr;
    return heldtextitem;
}

// --- creating blocks ---------------------------------------------------------

void designeditor::connectpathblock(linecurvepathitem* block)
{
    // A block is connected when it is created and again when it is put on the canvas. Without the
    // unique flag each signal would then reach its slot twice and push two commands for one edit.
    // The flag works because the slots are member functions; Qt cannot compare lambdas this way.
    const auto unique = Qt::UniqueConnection;
    connect(block, &basegraphicentity::setlastpoint, this, &designeditor::stackindexchanged, unique);
    connect(block, &basegraphicentity::entitymoved, this, &designeditor::movetheentity, unique);
    connect(block, &linecurvepathitem::entitytransform, this,
            qOverload<linecurvepathitem*, QPainterPath>(&designeditor::entitytransform), unique);
    connect(block, &basegraphicentity::changesize, this, &designeditor::changesize, unique);
    connect(block, &linecurvepathitem::changepltfile, this, &designeditor::changepltfile, unique);
    connect(block, &linecurvepathitem::entityanglechange, this,
            qOverload<linecurvepathitem*, double>(&designeditor::entityanglechange), unique);
    connect(block, &linecurvepathitem::changeforcecode, this, &designeditor::changeforcecode, unique);
    connect(block, &linecurvepathitem::entityreleased, this, &designeditor::entityreleased, unique);
}

void designeditor::connecttextblock(textpathitem* block)
{
    // The same guard is needed here, as createthetextitem() and addtextobject() both connect the
    // block. The qOverload picks below choose the text versions of slots that also exist for path
    // blocks.
    const auto unique = Qt::UniqueConnection;
    connect(block, &basegraphicentity::setlastpoint, this, &designeditor::stackindexchanged, unique);
    connect(block, &basegraphicentity::entitymoved, this, &designeditor::movetheentity, unique);
    connect(block, &textpathitem::entitytransform, this,
            qOverload<textpathitem*, QTransform>(&designeditor::entitytransform), unique);
    connect(block, &basegraphicentity::changesize, this, &designeditor::changesize, unique);
    connect(block, &textpathitem::entitymoveoncurve, this, &designeditor::entitymoveoncurve, unique);
    connect(block, &textpathitem::entitychangecenter, this, &designeditor::entitychangecenter, unique);
    connect(block, &textpathitem::entityanglechange, this,
            qOverload<textpathitem*, double>(&designeditor::entityanglechange), unique);
    connect(block, &textpathitem::entityreleased, this, &designeditor::entityreleased, unique);
}

// The new block has no parent and is on no scene until putoncanvas() sees to both. currentpathitem
// remembers it, and placepoint() reports the block from there.
linecurvepathitem* designeditor::createthepathitem()
{
    auto* block = new linecurvepathitem;
    currentpathitem = block;
    connectpathblock(block);
    return block;
}

textpathitem* designeditor::createthetextitem()
{
    auto* block = new textpathitem;
    currenttextitem = block;
    connecttextblock(block);
    // The flags were set by arm(). The circular flag is applied last, so it overrides the straight
    // layout that the two barcode cases choose.
    if (isdatamatrix) {
        block->SetTypeofFont(3);
        block->SetFontFile(QStringLiteral("Datamatrix Barcode"));
        block->SetDotMarking(true);
        block->SetCircularText(false);
    }
    if (isqrcode) {
        block->SetTypeofFont(4);
        block->SetFontFile(QStringLiteral("QR Barcode"));
        block->SetDotMarking(true);
        block->SetCircularText(false);
    }
    if (iscircular)
        block->SetCircularText(true);
    return block;
}

// Unlike path and text blocks, this one gets no connections to the edit slots here.
nongraphicentity* designeditor::createthenongraphitem()
{
    auto* block = new nongraphicentity;
    currentnongraphitem = block;
    return block;
}

// The first text block read is the copy; anything else the bytes gave is
// freed, and so is everything read when the reader throws.
textpathitem* designeditor::copyheldtext(textpathitem* held)
{
    if (!held)
        return nullptr;
    QList<baseblockentity*> blocks;
    try {
        createmachinexml writer;
        // The copy is made by writing the held block as clipboard XML and reading it back, so it
        // goes through the same reader as clipboard bytes and is a separate block.
        const QByteArray bytes = writer.ClipboardXML(held);
        readallxml reader;
        blocks = reader.readclipboardbytes(bytes, this);
    } catch (const std::exception& error) {
        qCWarning(lcCanvas) << "Text block not copied:" << error.what();
        qDeleteAll(blocks);
        return nullptr;
    } catch (...) {
        // Something thrown that is not a std::exception has no text to log, but ends the same way:
        // the null result makes addtextobject() refuse the placement.
        qCWarning(lcCanvas) << "Text block not copied";
        qDeleteAll(blocks);
        return nullptr;
    }
    textpathitem* copy = nullptr;
    for (baseblockentity* block : qAsConst(blocks)) {
        // The assignment inside the test keeps the first text block found. If the bytes gave a
        // logo and two texts, the logo and the second text are deleted and the first text is
        // returned; once copy is set, the cast is not tried again.
        if (!copy && (copy = qobject_cast<textpathitem*>(block)))
            continue;
        delete block;
    }
    return copy;
}

// --- putting blocks on the canvas ---------------------------------------------

void designeditor::putoncanvas(basegraphicentity* block)
{
    // The shared last step for texts, logos and points. The pool takes ownership first, and the
    // scene test lets a block that is already there pass through again without being added twice.
    // graphitemdrawn goes out last, when the block is on the scene and has been made editable.
    joinpool(block);
    if (block->scene() != scene())
        scene()->addItem(block);
    editcmdsupport::makeeditable(block);
    scene()->update();
    emit graphitemdrawn(block);
}

static QPen blackCosmeticPen()
{
    // A cosmetic pen of width 0 draws a one-pixel line at any zoom, so outlines do not thicken as
    // the view is scaled.
    QPen pen(QBrush(Qt::black, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

void designeditor::addtextobject(textpathitem* block)
{
    if (!block)
        return;
    connecttextblock(block);
    block->setmyPath(block->path());
    block->setPen(blackCosmeticPen());
    putoncanvas(block);
}

// Node edits and force-code changes of a logo or point rebuilt from the
// machine's stream go through commands like those of any other path block.
void designeditor::addvectorblock(linecurvepathitem* block)
{
    if (!block)
        return;
    connectpathblock(block);
    block->setmyPath(block->path());
    block->setPen(blackCosmeticPen());
    block->SetInsertPoint(4);
    putoncanvas(block);
}

void designeditor::addpointblock(linecurvepathitem* block)
{
    if (!block)
        return;
    connectpathblock(block);
    // The point is drawn as a square of 40 units centred on its insertion point: at (100, 50) it
    // runs from (80, 30) to (120, 70).
    const QPointF at = block->InsertionPoint();
    QPainterPath square;
    square.addRect(QRectF(QPointF(at.x() - 20, at.y() - 20), QPointF(at.x() + 20, at.y() + 20)));
    block->setmyPath(square);
    putoncanvas(block);
}

void designeditor::adddesignblkstoscene(designobj* design)
{
    if (!design)
        return;
    // Each block of the list joins the pool, but only graphic ones go on the scene; the rest live
    // in the list alone. Fitting the index and repainting wait until the loop is done, so they run
    // once for the whole design.
    for (baseblockentity* block : design->blocks()) {
        joinpool(block);
        if (auto* item = qobject_cast<basegraphicentity*>(block)) {
            if (item->scene() != scene())
                scene()->addItem(item);
        }
    }
    scene()->fitIndexToBlocks();
    scene()->update();
}

// --- placing new blocks -------------------------------------------------------

void designeditor::arm(int mode)
{
    toolmode = mode;
    toolstate = ToolState::Armed;
}

// createthetextitem() reads these three flags. They outlast a placement, since backtorest() and
// the one-argument arm() leave them alone; disarm() clears them.
void designeditor::arm(int mode, bool circular, bool datamatrix, bool qrcode)
{
    arm(mode);
    iscircular = circular;
    isdatamatrix = datamatrix;
    isqrcode = qrcode;
}

void designeditor::disarm()
{
    backtorest();
    iscircular = false;
    isdatamatrix = false;
    isqrcode = false;
}

// Arms and places in one call, because these blocks need no point on the canvas. Without arm() the
// placement would return at its first test.
void designeditor::placeoffcanvas(int mode)
{
    arm(mode);
    addnongraphicobject();
}

void designeditor::place(QPointF point)
{
    // Only the tools that need a point are served here. For other modes, Unset included, the click
    // does nothing and the tool state stays as it was.
    switch (toolmode) {
    case CommonFunctions::Vector:
        placelogo(point);
        break;
    case CommonFunctions::Point:
        placepoint(point);
        break;
    case CommonFunctions::Text:
        addtextobject(point);
        break;
    default:
        break;
    }
}

void designeditor::backtorest()
{
    toolmode = CommonFunctions::Unset;
    toolstate = ToolState::AtRest;
}

// A placement that adds nothing says why, on the status line and the log.
void designeditor::refuse(const QString& message)
{
    qCWarning(lcCanvas).noquote() << message;
    emit showstatusmessage(message);
}

void designeditor::placepoint(QPointF point)
{
    // The command is not asked for its block: the one reported below is currentpathitem, so it is
    // read after the command has been built and pushed. Without a stack nothing is placed and null
    // is reported.
    if (undostack)
        push(new addpointcmd(point, this));
    emit graphitemdrawn(undostack ? currentpathitem.data() : nullptr);
    backtorest();
}

// A cancelled choice has drawn nothing, so it names no block.
void designeditor::placelogo(QPointF point)
{
    // An empty name covers both a cancelled choice and a missing chooser. Either way the signal
    // still goes out and the tool comes to rest, so a receiver learns that the placement is over.
    const QString file = choosefile ? choosefile(tr("Select PLT File from the List"), 0) : QString();
    if (file.isEmpty()) {
        emit graphitemdrawn(nullptr);
        backtorest();
        return;
    }
    addvectorblock(point, file);
}

// A file that gives no outline adds nothing: no command takes an undo place
// and its block is freed.
void designeditor::addvectorblock(QPointF point, QString file)
{
    // One arming allows one placement: backtorest() at the end clears the state, so a second call
    // without a new arm() stops here.
    if (toolstate != ToolState::Armed)
        return;
    linecurvepathitem* made = nullptr;
    if (undostack) {
        auto* command = new addhpglcmd(this, point, file);
        if (command->isfailed()) {
            // The reason and the block are read out before the command is deleted. The block needs
            // a delete of its own, as the command does not free it, and made stays null for the
            // signal below.
            const QString why = command->failurereason();
            linecurvepathitem* block = command->entity();
            delete command;
            delete block;
            refuse(why);
        } else {
            // The block is fetched before the push, because from then on the stack owns the
            // command and may delete it.
            made = command->entity();
            push(command);
        }
    }
    emit graphitemdrawn(made);
    backtorest();
}

void designeditor::addtextobject(QPointF point)
{
    if (toolstate != ToolState::Armed)
        return;
    textpathitem* made = nullptr;
    if (undostack) {
        // With a held text the click places a copy of it, otherwise a new text. The hold is
        // dropped before copying, so one hold serves one click even when the copy fails.
        if (textpathitem* held = heldblock()) {
            heldtextitem = nullptr;
            textpathitem* copy = nullptr;
            // readheldcopy can be any callable, so whatever it throws is caught here and treated
            // like a null copy: the user gets the refusal and the tool still comes to rest.
            try {
                copy = readheldcopy ? readheldcopy(held) : nullptr;
            } catch (...) {
                copy = nullptr;
            }
            if (copy) {
                auto* command = new addtextcmd(point, held->InsertionPoint(), copy, this);
                made = command->entity();
                push(command);
            } else {
                refuse(tr("The text block could not be copied."));
            }
        } else {
            auto* command = new addtextcmd(point, this);
            made = command->entity();
            push(command);
        }
    }
    emit graphitemdrawn(made);
    backtorest();
}

void designeditor::addnongraphicobject()
{
    // Only an armed start switch or barcode printer gets past this test; any other mode returns
    // without a signal and without changing the tool state.
    if (toolstate != ToolState::Armed
        || (toolmode != CommonFunctions::StartSwitch && toolmode != CommonFunctions::BarPrinter))
        return;
    // The design is asked before a command is built, so a second printer leaves nothing to free
    // and no undo step. Start switches are not limited here.
    if (toolmode == CommonFunctions::BarPrinter && currentdesign() && currentdesign()->IsBarcodePrinterBlockDefined()) {
        backtorest();
        refuse(tr("A design holds one barcode printer only: this design has one already."));
        return;
    }
    if (!undostack) {
        backtorest();
        return;
    }
    auto* command = new addnongraphic(0, this, toolmode);
    nongraphicentity* made = command->entity();
    push(command);
    emit graphitemdrawn(made);
    backtorest();
}

// --- edit slots ----------------------------------------------------------------

// A graphic block counts only while it is on this canvas, and only while
// there is a stack and a design to edit.
bool designeditor::editable(basegraphicentity* block) const
{
    return block && undostack && currentdesign() && block->scene() == scene();
}

bool designeditor::editable(baseblockentity* block) const
{
    if (!block || !undostack || !currentdesign())
        return false;
    // A graphic block is judged by the scene it is on, through the other overload. A block without
    // a scene item can only be judged by its presence in the design's list.
    if (auto* item = qobject_cast<basegraphicentity*>(block))
        return editable(item);
    return currentdesign()->blocks().contains(block);
}

// The stack takes ownership and runs redo() before push() returns. It is not tested for null here,
// so callers must have checked it.
void designeditor::push(QUndoCommand* command) { undostack->push(command); }

// Whether an edit of the block with these values may go on the stack; values
// that are not numbers (or out of range) are refused, and the log says so.
bool designeditor::accepts(basegraphicentity* block, bool valuesfit, const char* refusal) const
{
    // A block that cannot be edited is turned away silently; the refusal is logged only when the
    // block was fine and its values were not.
    if (!editable(block))
        return false;
    if (!valuesfit)
        qCDebug(lcCanvas) << refusal;
    return valuesfit;
}

// dx and dy are offsets, not a place; moveblock() turns a place into offsets before calling this.
void designeditor::movetheentity(basegraphicentity* block, bool final, double dx, double dy)
{
    using editcmdsupport::finite;
    if (accepts(block, finite(dx) && finite(dy), "A move by a value that is not a number was refused"))
        push(new movetextblockcmd(block, dx, dy, this, final));
}

void designeditor::entitytransform(linecurvepathitem* block, QPainterPath path)
{
    if (accepts(block, editcmdsupport::finite(path), "A path with a point that is not a number was refused"))
        push(new movenodecmd(block, path, this));
}

void designeditor::entitytransform(textpathitem* block, QTransform transform)
{
    if (accepts(block, editcmdsupport::finite(transform), "A transform that is not a number was refused"))
        push(new movetextnodecmd(block, transform, this));
}

void designeditor::entitymoveoncurve(textpathitem* block, double value)
{
    // Both ends are included: 0 and 1 are accepted, while 1.01 and -0.1 are refused and leave the
    // block as it was.
    const bool fits = editcmdsupport::finite(value) && value >= 0.0 && value <= 1.0;
    if (accepts(block, fits, "A place on the curve outside 0 to 1 was refused"))
        push(new movetextoncurvecmd(block, value, this));
}

void designeditor::entityanglechange(textpathitem* block, double angle)
{
    if (accepts(block, editcmdsupport::finite(angle), "An angle that is not a number was refused"))
        push(new changetextangle(block, angle, this));
}

void designeditor::entityanglechange(linecurvepathitem* block, double angle)
{
    if (accepts(block, editcmdsupport::finite(angle), "An angle that is not a number was refused"))
        push(new changeanglecmd(block, angle, this));
}

void designeditor::entitychangecenter(textpathitem* block, QPointF centre)
{
    if (accepts(block, editcmdsupport::finite(centre), "A centre that is not a number was refused"))
        push(new movetextoncentercmd(block, centre, this));
}

void designeditor::changesize(basegraphicentity* block, double width, double height)
{
    using editcmdsupport::finite;
    if (accepts(block, finite(width) && finite(height), "A size that is not a number was refused"))
        push(new entitychangesizecmd(block, width, height, this));
}

void designeditor::changepltfile(linecurvepathitem* block, QString file)
{
    if (!editable(block))
        return;
    // The command has to be built before it can say whether the file gave an image. One that is
    // empty never reaches the stack, so it is deleted here, after its reason has been read.
    auto* command = new changehpglcmd(block, file, this);
    if (command->isempty()) {
        // A file that gives no image would be an undo step that does
        // nothing: the logo stays and the user hears why.
        const QString why = tr("The logo is unchanged: %1 cannot be used. %2").arg(file, command->whyempty());
        qCDebug(lcCanvas).noquote() << why;
        emit showstatusmessage(why);
        delete command;
        return;
    }
    push(command);
}

void designeditor::changeforcecode(linecurvepathitem* block, int forcecode, bool aspect, bool customsize)
{
    if (editable(block))
        push(new changetheforcecode(block, forcecode, aspect, customsize, this));
}

void designeditor::changebarcodeprinter(nongraphicentity* block, QString location, QString templatefile,
                                        QString mapping, int typingrun)
{
    // The cast selects the overload for blocks in general, which checks a non-graphic block
    // against the design's list instead of a scene.
    if (!editable(static_cast<baseblockentity*>(block)))
        return;
    const changebarcodeprintercmd::printersettings wanted { location, templatefile, mapping };
    // Nothing changes: no step that undoes nothing.
    if (wanted == changebarcodeprintercmd::settingsof(block))
        return;
    push(new changebarcodeprintercmd(block, wanted, typingrun, this));
}

void designeditor::moveblock(basegraphicentity* block, QPointF from, QPointF to)
{
    if (!editable(block))
        return;
    // A typed place is no drag: the handles go, and come back when the
    // block is chosen again.
    block->NodesVisibility(false);
    // Only the difference counts: from (10, 10) to (25, 5) moves the block by 15 and -5. It lands
    // on the wanted place only if from is where it stands now.
    movetheentity(block, true, to.x() - from.x(), to.y() - from.y());
}

// The new record goes into the block, with the marking text it gives; the
// command takes the block from there and lays it out.
void designeditor::edittext(textpathitem* block, const mtp& before, const mtp& after)
{
    if (!editable(block))
        return;
    mtpToBlock(after, block);
    block->SetMarkingString(TextLayout::GetMarkingString(block, currentdesign()));
    // The comparison uses the record read back from the block, so a value the block did not take
    // does not count as a change. By now the block has been altered already, which is why the
    // command needs the caller's before to be able to undo.
    if (before == mtpFromBlock(block))
        return;
    push(new modifytextcmd(block, before, this));
}

void designeditor::Changetextofitem(QString text, textpathitem* block)
{
    if (editable(block))
        push(new modifyonlytextcmd(block, this, text));
}

void designeditor::on_erasebuttonpressed()
{
    // An empty selection stops here, so pressing the button with nothing chosen adds no undo step.
    if (!undostack || !currentdesign() || scene()->selectedItems().isEmpty())
        return;
    // Deleted blocks leave the design's list; the pool keeps them (for undo)
    // and frees them with the design.
    auto* command = new deleteentitycmd(this);
    // This comes before the push, whose redo takes the blocks off the scene: QGraphicsScene gives
    // up ownership of an item it removes, and the pool must have it by then.
    for (baseblockentity* block : command->deletedblocks())
        joinpool(block);
    push(command);
}

void designeditor::on_erasebuttonpressed(baseblockentity* block)
{
    if (!editable(block))
        return;
    // Joined to the pool first, so the block still has an owner once it has left the design and
    // only the undo step points at it.
    joinpool(block);
    push(new deletenongraphcmd(block, this));
}

void designeditor::onlistitemdropped(int from, int to)
{
    if (!undostack || !currentdesign())
        return;
    // Rows are indexes into the list, so with 4 blocks 0 to 3 are valid, and a drop reported at
    // row 4 is ignored.
    const int count = currentdesign()->blocks().size();
    // Dropped back on its own row: nothing moved, nothing to undo.
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    push(new changemarkingorder(from, to, this));
}

// Works on the design passed in, not on currentdesign(), so the command is tied to that design.
void designeditor::ondesignvalueschanged(mdp values, designobj* design)
{
    if (undostack && design)
        push(new modifydesigncmd(this, design, values));
}

// --- relays -----------------------------------------------------------------------

void designeditor::addanobjecttoscene(baseblockentity* block) { emit graphitemcreated(block); }

// The relays only emit; updating the design's list is left to whatever is connected to the
// signals.
void designeditor::removetheobjectfromscene(baseblockentity* block) { emit objremovescene(block); }

void designeditor::insertanobjectinscene(baseblockentity* block) { emit objinsertscene(block); }

// place is an index in the marking order. The delete commands call this only for an index of 0 or
// more, and use a relay without a place otherwise.
void designeditor::insertanobjectinsceneat(int place, baseblockentity* block) { emit objinsertsceneat(place, block); }

void designeditor::replaceanobjectinscene(int index, baseblockentity* block) { emit objreplacescene(index, block); }
