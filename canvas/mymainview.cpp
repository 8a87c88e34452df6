#include "mymainview.h"

#include <QDebug>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QUndoStack>
#include <QWheelEvent>

#include "addhpglcmd.h"
#include "addnongraphic.h"
#include "addpointcmd.h"
#include "addtextcmd.h"
#include "baseblockentity.h"
#include "basegraphicentity.h"
#include "createmachinexml.h"
#include "designobj.h"
#include "linecurvepathitem.h"
#include "mymainscene.h"
#include "nongraphicentity.h"
#include "pltfilelist.h"
#include "readallxml.h"
#include "changeanglecmd.h"
#include "changebarcodeprintercmd.h"
#include "changemarkingorder.h"
#include "modifydesigncmd.h"
#include "modifyonlytextcmd.h"
#include "modifytextcmd.h"
#include "changehpglcmd.h"
#include "changetheforcecode.h"
#include "deleteentitycmd.h"
#include "deletenongraphcmd.h"
#include "changetextangle.h"
#include "movetextnodecmd.h"
#include "movetextoncentercmd.h"
#include "movetextoncurvecmd.h"
#include "editcmdsupport.h"
#include "entitychangesizecmd.h"
#include "movenodecmd.h"
#include "movetextblockcmd.h"
#include "textpathitem.h"

mymainview::mymainview(QWidget* parent)
    : QGraphicsView(parent)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setInteractive(true);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);

    pool = new QObject(this);
    pool->setObjectName(QStringLiteral("blockpool"));

    mainscene = new mymainscene(this);
    connect(mainscene, &QGraphicsScene::selectionChanged, this, &mymainview::on_sceneselectchange);
    setScene(mainscene);
    fitWithMargin(mymainscene::markingwindow());

    fittimer = new QTimer(this);
    fittimer->setObjectName(QStringLiteral("fittimer"));
    fittimer->setSingleShot(true);
    fittimer->setInterval(FitDelayMs);
    connect(fittimer, &QTimer::timeout, this, &mymainview::zoomall);

    initialiseundostack();

    choosefile = [this](const QString& title, int mode) { return PLTFileList::choosefile(title, mode, this); };
    readheldcopy = [this](textpathitem* held) { return copyheldtext(held); };
}

// Commands first (they point at blocks), then the blocks, then the scene.
mymainview::~mymainview()
{
    disconnect(mainscene, nullptr, this, nullptr);
    delete undostack;
    undostack = nullptr;
    delete pool;
    pool = nullptr;
    setScene(nullptr);
    delete mainscene;
    mainscene = nullptr;
}

// --- zoom ------------------------------------------------------------------

void mymainview::zoomplus() { scale(zoomfactor, zoomfactor); }

void mymainview::zoomminus() { scale(1.0 / zoomfactor, 1.0 / zoomfactor); }

void mymainview::zoomall()
{
    QRectF rect = mymainscene::markingwindow();
    if (mainscene->sceneRect() != rect)
        mainscene->setSceneRect(rect);
    if (zoomtoggle)
        rect.setWidth(rect.height());
    zoomtoggle = !zoomtoggle;
    fitWithMargin(rect);
}

// A thin margin right and below keeps the window's far edges, their ruler
// labels and the design name written along the bottom in sight.
void mymainview::fitWithMargin(const QRectF& rect)
{
    const double margin = 0.03 * qMax(rect.width(), rect.height());
    fitInView(rect.adjusted(0, 0, margin, margin), Qt::KeepAspectRatio);
}

void mymainview::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        zoomplus();
    else
        zoomminus();
    event->accept();
}

// Only the first show fits: restoring a minimised window keeps the zoom.
void mymainview::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (shownBefore)
        return;
    shownBefore = true;
    fittimer->start();
}

// --- mouse -----------------------------------------------------------------

// Every left press is a gesture of its own; what the press takes hold of
// (a handle, a block) is the one thing its steps may change together.
void mymainview::begingesture()
{
    ++currentGesture.number;
    currentGesture.handle = nullptr;
    gestureOpen = true;
}

void mymainview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        begingesture();
        if (toolstate == 0) {
            setDragMode(QGraphicsView::NoDrag);
            viewport()->setCursor(Qt::CrossCursor);
        }
    }
    QGraphicsView::mousePressEvent(event);
    if (gestureOpen && !currentGesture.handle)
        currentGesture.handle = mainscene->mouseGrabberItem();
}

// A double click (a node put in or taken out) is a gesture complete in
// itself: nothing after it joins its step.
void mymainview::mouseDoubleClickEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    if (left)
        begingesture();
    QGraphicsView::mouseDoubleClickEvent(event);
    if (left)
        gestureOpen = false;
}

void mymainview::mouseMoveEvent(QMouseEvent* event)
{
    emit mousemoved(event);
    QGraphicsView::mouseMoveEvent(event);
}

void mymainview::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        mousereleased = true;
        if (toolstate == 0) {
            const QPointF point = mapToScene(event->pos());
            switch (toolmode) {
            case CommonFunctions::Vector: placelogo(point); break;
            case CommonFunctions::Point: placepoint(point); break;
            case CommonFunctions::Text: addtextobject(point); break;
            default: break;
            }
        }
    }
    QGraphicsView::mouseReleaseEvent(event);
    // The steps the release itself reports belong to the gesture; after
    // it, nothing does.
    if (event->buttons() == Qt::NoButton)
        gestureOpen = false;
    if (mainscene->selectedItems().isEmpty())
        emit noitemselected();
    setDragMode(QGraphicsView::ScrollHandDrag);
}

// --- selection -------------------------------------------------------------

void mymainview::on_sceneselectchange()
{
    const QList<QGraphicsItem*> selection = mainscene->selectedItems();
    if (selection.isEmpty()) {
        emit noitemselected();
        return;
    }
    int blocks = 0;
    for (QGraphicsItem* item : selection) {
        if (dynamic_cast<basegraphicentity*>(item))
            ++blocks;
    }
    if (blocks == 1)
        emit singleitemselected();
}

// A released handle ends its drag: the next drag is an undo step of its own.
void mymainview::entityreleased()
{
    if (undostack && undostack->index() > 0) {
        const QUndoCommand* top = undostack->command(undostack->index() - 1);
        if (auto* chain = dynamic_cast<const editcmdsupport::gesturechain*>(top))
            const_cast<editcmdsupport::gesturechain*>(chain)->closechain();
    }
    emit multipleitemselected();
}

void mymainview::stackindexchanged(QPointF point) { lastReportedPoint = point; }

void mymainview::makeallitemsSelectable(bool on)
{
    if (!on) {
        const QList<QGraphicsItem*> items = mainscene->items();
        for (QGraphicsItem* item : items) {
            if (dynamic_cast<linecurvepathitem*>(item) || dynamic_cast<textpathitem*>(item))
                item->setSelected(false);
        }
    }
    setInteractive(on);
}

// --- the undo stack and the pool --------------------------------------------

void mymainview::initialiseundostack()
{
    delete undostack;
    undostack = new QUndoStack(this);
    undostack->setUndoLimit(UndoLimit);
}

void mymainview::removeundostack()
{
    // What the design's list holds that never reached the canvas (a block
    // read but not yet shown) is the pool's too.
    if (currentdesign) {
        for (baseblockentity* block : currentdesign->blocks())
            joinpool(block);
    }
    if (undostack) {
        undostack->clear();
        delete undostack;
        undostack = nullptr;
    }
    if (currentdesign) {
        currentdesign->setBlocks({});
        currentdesign->RepopulateList();
    }
    // Blocks off the scene go with the pool; those on it take their handles
    // with them; what else the scene holds goes with clear().
    const QObjectList blocks = pool->children();
    for (QObject* block : blocks)
        delete block;
    mainscene->clear();
}

void mymainview::joinpool(baseblockentity* block)
{
    if (block && block->parent() != pool)
        block->setParent(pool);
}

textpathitem* mymainview::heldblock()
{
    if (heldtextitem && heldtextitem->scene() != mainscene)
        heldtextitem = nullptr;
    return heldtextitem;
}

// --- creating blocks ---------------------------------------------------------

void mymainview::connectpathblock(linecurvepathitem* block)
{
    const auto unique = Qt::UniqueConnection;
    connect(block, &basegraphicentity::setlastpoint, this, &mymainview::stackindexchanged, unique);
    connect(block, &basegraphicentity::entitymoved, this, &mymainview::movetheentity, unique);
    connect(block, &linecurvepathitem::entitytransform, this,
            qOverload<linecurvepathitem*, QPainterPath>(&mymainview::entitytransform), unique);
    connect(block, &basegraphicentity::changesize, this, &mymainview::changesize, unique);
    connect(block, &linecurvepathitem::changepltfile, this, &mymainview::changepltfile, unique);
    connect(block, &linecurvepathitem::entityanglechange, this,
            qOverload<linecurvepathitem*, double>(&mymainview::entityanglechange), unique);
    connect(block, &linecurvepathitem::changeforcecode, this, &mymainview::changeforcecode, unique);
    connect(block, &linecurvepathitem::entityreleased, this, &mymainview::entityreleased, unique);
}

void mymainview::connecttextblock(textpathitem* block)
{
    const auto unique = Qt::UniqueConnection;
    connect(block, &basegraphicentity::setlastpoint, this, &mymainview::stackindexchanged, unique);
    connect(block, &basegraphicentity::entitymoved, this, &mymainview::movetheentity, unique);
    connect(block, &textpathitem::entitytransform, this,
            qOverload<textpathitem*, QTransform>(&mymainview::entitytransform), unique);
    connect(block, &basegraphicentity::changesize, this, &mymainview::changesize, unique);
    connect(block, &textpathitem::entitymoveoncurve, this, &mymainview::entitymoveoncurve, unique);
    connect(block, &textpathitem::entitychangecenter, this, &mymainview::entitychangecenter, unique);
    connect(block, &textpathitem::entityanglechange, this,
            qOverload<textpathitem*, double>(&mymainview::entityanglechange), unique);
    connect(block, &textpathitem::entityreleased, this, &mymainview::entityreleased, unique);
}

linecurvepathitem* mymainview::createthepathitem()
{
    auto* block = new linecurvepathitem;
    currentpathitem = block;
    connectpathblock(block);
    return block;
}

textpathitem* mymainview::createthetextitem()
{
    auto* block = new textpathitem;
    currenttextitem = block;
    connecttextblock(block);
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

nongraphicentity* mymainview::createthenongraphitem()
{
    auto* block = new nongraphicentity;
    currentnongraphitem = block;
    return block;
}

// The first text block read is the copy; anything else the bytes gave is
// freed, and so is everything read when the reader throws.
textpathitem* mymainview::copyheldtext(textpathitem* held)
{
    if (!held)
        return nullptr;
    QList<baseblockentity*> blocks;
    try {
        createmachinexml writer;
        const QByteArray bytes = writer.ClipboardXML(held);
        readallxml reader;
        blocks = reader.readclipboardbytes(bytes, this);
    } catch (const std::exception& error) {
        qWarning() << "Text block not copied:" << error.what();
        qDeleteAll(blocks);
        return nullptr;
    } catch (...) {
        qWarning() << "Text block not copied";
        qDeleteAll(blocks);
        return nullptr;
    }
    textpathitem* copy = nullptr;
    for (baseblockentity* block : qAsConst(blocks)) {
        if (!copy && (copy = qobject_cast<textpathitem*>(block)))
            continue;
        delete block;
    }
    return copy;
}

// --- putting blocks on the canvas ---------------------------------------------

void mymainview::putoncanvas(basegraphicentity* block)
{
    joinpool(block);
    if (block->scene() != mainscene)
        mainscene->addItem(block);
    block->setAcceptHoverEvents(true);
    if (auto* path = qobject_cast<linecurvepathitem*>(block)) {
        path->SetItemSelectable(true);
        path->SetItemMovable(true);
    } else if (auto* text = qobject_cast<textpathitem*>(block)) {
        text->SetItemSelectable(true);
        text->SetItemMovable(true);
    }
    block->isPlaced = true;
    mainscene->update();
    emit graphitemdrawn(block);
}

static QPen blackCosmeticPen()
{
    QPen pen(QBrush(Qt::black, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

void mymainview::addtextobject(textpathitem* block)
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
void mymainview::addvectorblock(linecurvepathitem* block)
{
    if (!block)
        return;
    connectpathblock(block);
    block->setmyPath(block->path());
    block->setPen(blackCosmeticPen());
    block->SetInsertPoint(4);
    putoncanvas(block);
}

void mymainview::addpointblock(linecurvepathitem* block)
{
    if (!block)
        return;
    connectpathblock(block);
    const QPointF at = block->InsertionPoint();
    QPainterPath square;
    square.addRect(QRectF(QPointF(at.x() - 20, at.y() - 20), QPointF(at.x() + 20, at.y() + 20)));
    block->setmyPath(square);
    putoncanvas(block);
}

void mymainview::adddesignblkstoscene(designobj* design)
{
    if (!design)
        return;
    for (baseblockentity* block : design->blocks()) {
        joinpool(block);
        if (auto* item = qobject_cast<basegraphicentity*>(block)) {
            if (item->scene() != mainscene)
                mainscene->addItem(item);
        }
    }
    mainscene->update();
}

// --- placing new blocks -------------------------------------------------------

void mymainview::backtorest()
{
    toolmode = CommonFunctions::Unset;
    toolstate = 3;
}

// A placement that adds nothing says why, on the status line and the log.
void mymainview::refuse(const QString& message)
{
    qWarning().noquote() << message;
    emit showstatusmessage(message);
}

void mymainview::placepoint(QPointF point)
{
    if (undostack)
        push(new addpointcmd(point, this));
    emit graphitemdrawn(undostack ? currentpathitem.data() : nullptr);
    backtorest();
}

// A cancelled choice has drawn nothing, so it names no block.
void mymainview::placelogo(QPointF point)
{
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
void mymainview::addvectorblock(QPointF point, QString file)
{
    if (toolstate != 0)
        return;
    linecurvepathitem* made = nullptr;
    if (undostack) {
        auto* command = new addhpglcmd(this, point, file);
        if (command->isfailed()) {
            const QString why = command->failurereason();
            linecurvepathitem* block = command->entity();
            delete command;
            delete block;
            refuse(why);
        } else {
            made = command->entity();
            push(command);
        }
    }
    emit graphitemdrawn(made);
    backtorest();
}

void mymainview::addtextobject(QPointF point)
{
    if (toolstate != 0)
        return;
    textpathitem* made = nullptr;
    if (undostack) {
        if (textpathitem* held = heldblock()) {
            heldtextitem = nullptr;
            textpathitem* copy = nullptr;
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

void mymainview::addnongraphicobject()
{
    if (toolstate != 0 || (toolmode != CommonFunctions::StartSwitch && toolmode != CommonFunctions::BarPrinter))
        return;
    if (toolmode == CommonFunctions::BarPrinter && currentdesign && currentdesign->IsBarcodePrinterBlockDefined()) {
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
bool mymainview::editable(basegraphicentity* block) const
{
    return block && undostack && currentdesign && block->scene() == mainscene;
}

bool mymainview::editable(baseblockentity* block) const
{
    if (!block || !undostack || !currentdesign)
        return false;
    if (auto* item = qobject_cast<basegraphicentity*>(block))
        return editable(item);
    return currentdesign->blocks().contains(block);
}

void mymainview::push(QUndoCommand* command) { undostack->push(command); }

void mymainview::movetheentity(basegraphicentity* block, bool final, double dx, double dy)
{
    if (!editable(block))
        return;
    if (!editcmdsupport::finite(dx) || !editcmdsupport::finite(dy)) {
        qDebug() << "A move by a value that is not a number was refused";
        return;
    }
    push(new movetextblockcmd(block, dx, dy, this, final));
}

void mymainview::entitytransform(linecurvepathitem* block, QPainterPath path)
{
    if (!editable(static_cast<basegraphicentity*>(block)))
        return;
    if (!editcmdsupport::finite(path)) {
        qDebug() << "A path with a point that is not a number was refused";
        return;
    }
    push(new movenodecmd(block, path, this));
}

void mymainview::entitytransform(textpathitem* block, QTransform transform)
{
    if (!editable(static_cast<basegraphicentity*>(block)))
        return;
    const double parts[] = { transform.m11(), transform.m12(), transform.m13(), transform.m21(), transform.m22(),
                             transform.m23(), transform.m31(), transform.m32(), transform.m33() };
    for (double part : parts) {
        if (!editcmdsupport::finite(part)) {
            qDebug() << "A transform that is not a number was refused";
            return;
        }
    }
    push(new movetextnodecmd(block, transform, this));
}

void mymainview::entitymoveoncurve(textpathitem* block, double value)
{
    if (!editable(static_cast<basegraphicentity*>(block)))
        return;
    if (!editcmdsupport::finite(value) || value < 0.0 || value > 1.0) {
        qDebug() << "A place on the curve outside 0 to 1 was refused:" << value;
        return;
    }
    push(new movetextoncurvecmd(block, value, this));
}

void mymainview::entityanglechange(textpathitem* block, double angle)
{
    if (!editable(static_cast<basegraphicentity*>(block)))
        return;
    if (!editcmdsupport::finite(angle)) {
        qDebug() << "An angle that is not a number was refused";
        return;
    }
    push(new changetextangle(block, angle, this));
}

void mymainview::entityanglechange(linecurvepathitem* block, double angle)
{
    if (!editable(static_cast<basegraphicentity*>(block)))
        return;
    if (!editcmdsupport::finite(angle)) {
        qDebug() << "An angle that is not a number was refused";
        return;
    }
    push(new changeanglecmd(block, angle, this));
}

void mymainview::entitychangecenter(textpathitem* block, QPointF centre)
{
    if (!editable(static_cast<basegraphicentity*>(block)))
        return;
    if (!editcmdsupport::finite(centre)) {
        qDebug() << "A centre that is not a number was refused";
        return;
    }
    push(new movetextoncentercmd(block, centre, this));
}

void mymainview::changesize(basegraphicentity* block, double width, double height)
{
    if (!editable(block))
        return;
    if (!editcmdsupport::finite(width) || !editcmdsupport::finite(height)) {
        qDebug() << "A size that is not a number was refused";
        return;
    }
    push(new entitychangesizecmd(block, width, height, this));
}

void mymainview::changepltfile(linecurvepathitem* block, QString file)
{
    if (!editable(static_cast<basegraphicentity*>(block)))
        return;
    auto* command = new changehpglcmd(block, file, this);
    if (command->isempty()) {
        // A file that gives no image would be an undo step that does
        // nothing: the logo stays and the user hears why.
        const QString why = tr("The logo is unchanged: %1 cannot be used. %2").arg(file, command->whyempty());
        qDebug().noquote() << why;
        emit showstatusmessage(why);
        delete command;
        return;
    }
    push(command);
}

void mymainview::changeforcecode(linecurvepathitem* block, int forcecode, bool aspect, bool customsize)
{
    if (editable(static_cast<basegraphicentity*>(block)))
        push(new changetheforcecode(block, forcecode, aspect, customsize, this));
}

void mymainview::changebarcodeprinter(nongraphicentity* block, QString location, QString templatefile,
                                      QString mapping, int typingrun)
{
    if (!editable(static_cast<baseblockentity*>(block)))
        return;
    const changebarcodeprintercmd::printersettings wanted{ location, templatefile, mapping };
    // Nothing changes: no step that undoes nothing.
    if (wanted == changebarcodeprintercmd::settingsof(block))
        return;
    push(new changebarcodeprintercmd(block, wanted, typingrun, this));
}

void mymainview::UpdateTextItem(mtp before, textpathitem* block)
{
    qDebug() << "Updated Text Item";
    if (editable(static_cast<basegraphicentity*>(block)))
        push(new modifytextcmd(block, before, this));
}

void mymainview::Changetextofitem(QString text, textpathitem* block)
{
    if (editable(static_cast<basegraphicentity*>(block)))
        push(new modifyonlytextcmd(block, this, text));
}

void mymainview::on_erasebuttonpressed()
{
    if (!undostack || !currentdesign || mainscene->selectedItems().isEmpty())
        return;
    // Deleted blocks leave the design's list; the pool keeps them (for undo)
    // and frees them with the design.
    auto* command = new deleteentitycmd(this);
    for (baseblockentity* block : command->deletedblocks())
        joinpool(block);
    push(command);
}

void mymainview::on_erasebuttonpressed(baseblockentity* block)
{
    if (!editable(block))
        return;
    joinpool(block);
    push(new deletenongraphcmd(block, this));
}

void mymainview::onlistitemdropped(int from, int to)
{
    if (!undostack || !currentdesign)
        return;
    const int count = currentdesign->blocks().size();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return;
    push(new changemarkingorder(from, to, this));
}

void mymainview::ondesignvalueschanged(mdp values, designobj* design)
{
    if (undostack && design)
        push(new modifydesigncmd(this, design, values));
}

// --- relays -----------------------------------------------------------------------

void mymainview::addanobjecttoscene(baseblockentity* block) { emit graphitemcreated(block); }

void mymainview::removetheobjectfromscene(baseblockentity* block) { emit objremovescene(block); }

void mymainview::insertanobjectinscene(baseblockentity* block) { emit objinsertscene(block); }

void mymainview::insertanobjectinsceneat(int place, baseblockentity* block) { emit objinsertsceneat(place, block); }

void mymainview::replaceanobjectinscene(int index, baseblockentity* block) { emit objreplacescene(index, block); }
