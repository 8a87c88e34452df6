#ifndef DESIGNEDITOR_H
#define DESIGNEDITOR_H

#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTransform>

#include <functional>

#include "designblockfactory.h"
#include "mdp.h"
#include "mtp.h"
#include "mymainview.h"

class QUndoCommand;
class QUndoStack;
class baseblockentity;
class basegraphicentity;
class designobj;
class linecurvepathitem;
class mymainscene;
class nongraphicentity;
class textpathitem;

// The editor of the design on show: makes blocks (the design reader's
// factory and the placing tools), turns every edit a block or a panel asks
// for into a command on its undo stack, and owns the blocks.
//
// Ownership: the pool object is the QObject parent of every block of the
// design on show, on the scene or not (deleted blocks and undone additions
// stay in the pool while a command may bring them back). Blocks join it when
// they are put on the canvas; removeundostack() frees them all. Undo
// commands never delete a block. Every pointer to a block or design that the
// editor keeps is guarded, so a block that has gone is never handed on.
//
// The view it edits for is its parent: the view shows the scene and the
// design, and reports the gesture an edit belongs to.
class designeditor : public QObject, public designblockfactory
{
    Q_OBJECT
public:
    explicit designeditor(mymainview* view);
    ~designeditor() override;

    static constexpr int UndoLimit = 15;

    QUndoStack* undostack = nullptr;
    // The placing tool: while Armed, the next click places a block of
    // toolmode (a CommonFunctions kind); at rest a click selects.
    enum class ToolState { Armed, AtRest };
    int toolmode = 7;
    ToolState toolstate = ToolState::AtRest;
    // How the next text block made by the factory looks.
    bool iscircular = false;
    bool isdatamatrix = false;
    bool isqrcode = false;
    QPointer<textpathitem> heldtextitem;

    // The blocks most recently made by the three creating slots.
    QPointer<linecurvepathitem> currentpathitem;
    QPointer<textpathitem> currenttextitem;
    QPointer<nongraphicentity> currentnongraphitem;

    // The editor whose pool holds the block: the one a panel asks for its
    // edits. Null for a block on no editor's design.
    static designeditor* of(baseblockentity* block);

    mymainview* view() const { return canvas; }
    mymainscene* scene() const;
    // The design on show (the view's).
    designobj* currentdesign() const;
    // The owner of the blocks of the design on show.
    QObject* blockpool() const { return pool; }
    // The gesture under way on the view.
    mymainview::editgesture gesture() const;
    // The last point a block reported through setlastpoint.
    QPointF lastpoint() const { return lastReportedPoint; }

    // Whether a click places a block now.
    bool isarmed() const { return toolstate == ToolState::Armed; }
    // Arms a placing tool: the next click places a block of this kind; the
    // text look is set too when given.
    void arm(int mode);
    void arm(int mode, bool circular, bool datamatrix, bool qrcode);
    // Back to rest, with the plain text look.
    void disarm();
    // Places a block that has no place on the canvas (start switch, barcode
    // printer) at once.
    void placeoffcanvas(int mode);
    // Places a block of the armed kind at the point (scene units).
    void place(QPointF point);

    // The held text block while it is still on this canvas; a held block
    // that has left the canvas (deleted, or the design closed) is forgotten.
    textpathitem* heldblock();

    // Asks the user for a file of a kind (0 logos, 1 barcode-printer
    // templates) and gives its name as the file chooser does (":" and the
    // name for a built-in shape, else a bare file name), or "" when the
    // choice was cancelled. Unset, every choice counts as cancelled. By
    // default the file chooser opens over the view.
    std::function<QString(const QString& title, int mode)> choosefile;
    // Reads back a copy of the held text block, made through
    // createthetextitem(); null when no text block could be read. Unset,
    // nothing is read and the placement says so. By default copyheldtext().
    std::function<textpathitem*(textpathitem* held)> readheldcopy;

    // A copy of a text block made in memory, as the clipboard holds it:
    // written to clipboard bytes and read back through this editor's
    // factory. No file is written or read. Null when no text block comes
    // back (the reader failed or threw); every other block read is freed.
    textpathitem* copyheldtext(textpathitem* held);

    // The design reader's factory (loading onto the canvas).
    linecurvepathitem* createthepathitem() override;
    textpathitem* createthetextitem() override;
    nongraphicentity* createthenongraphitem() override;

signals:
    void updatevalues(baseblockentity* block, bool value = false);
    // A block was placed or put on the canvas; null when none was.
    void graphitemdrawn(baseblockentity* block);
    void graphitemcreated(baseblockentity* block);
    void objremovescene(baseblockentity* block);
    void objreplacescene(int index, baseblockentity* block);
    void objinsertscene(baseblockentity* block);
    // A deleted block brought back at its place in the marking order; the
    // window inserts it there (InsertBlockintoList).
    void objinsertsceneat(int place, baseblockentity* block);
    void showstatusmessage(QString message);
    // The design on the canvas was closed: its blocks are gone.
    void designclosed();
    // A block's handle was let go: its drag has ended.
    void handlereleased();

public slots:
    void stackindexchanged(QPointF point);
    void entityreleased();

    // A new stack for the design on show; an old one is dropped first.
    void initialiseundostack();
    // Closes the design on show: takes in every block its list still holds,
    // drops the stack, empties the design's list and the scene, and frees
    // every block of the pool.
    void removeundostack();

    // Blocks made elsewhere (the machine's design stream) put on the canvas.
    void addtextobject(textpathitem* block);
    void addvectorblock(linecurvepathitem* block);
    void addpointblock(linecurvepathitem* block);
    // Placing new blocks while a tool is armed; each ends in
    // the rest state. A text placement copies the held text block when
    // there is one.
    void addtextobject(QPointF point);
    void addvectorblock(QPointF point, QString file);
    void addnongraphicobject();

    // The graphic blocks of a design just read onto the scene; every block
    // of its list joins the pool.
    void adddesignblkstoscene(designobj* design);

    // Edit requests of the blocks, the panels and the main window. A panel
    // asks with the values it wants and never writes the block itself; the
    // editor pushes the command, or refuses and nothing changes.
    void movetheentity(basegraphicentity* block, bool final, double dx, double dy);
    void entitytransform(linecurvepathitem* block, QPainterPath path);
    void entitytransform(textpathitem* block, QTransform transform);
    void entitymoveoncurve(textpathitem* block, double value);
    void entityanglechange(textpathitem* block, double angle);
    void entityanglechange(linecurvepathitem* block, double angle);
    void entitychangecenter(textpathitem* block, QPointF centre);
    void changesize(basegraphicentity* block, double width, double height);
    void changepltfile(linecurvepathitem* block, QString file);
    void changeforcecode(linecurvepathitem* block, int forcecode, bool aspect, bool customsize);
    // A barcode-printer block's location, PRN template and text mapping as
    // its panel asks for them; typingrun as changebarcodeprintercmd takes it.
    void changebarcodeprinter(nongraphicentity* block, QString location, QString templatefile, QString mapping,
                              int typingrun);
    // A typed place: the block moves from one point to another (the point
    // its panel shows) as one undo step.
    void moveblock(basegraphicentity* block, QPointF from, QPointF to);
    // A text panel's edit: the block's record as the panel last showed it
    // and the record the user made of it. The text is laid out again from
    // the new record; a record that changes nothing is no undo step.
    void edittext(textpathitem* block, const mtp& before, const mtp& after);
    void Changetextofitem(QString text, textpathitem* block);
    void on_erasebuttonpressed();
    void on_erasebuttonpressed(baseblockentity* block);
    void onlistitemdropped(int from, int to);
    void ondesignvalueschanged(mdp values, designobj* design);

    // Relays of the commands' notices.
    void addanobjecttoscene(baseblockentity* block) override;
    void removetheobjectfromscene(baseblockentity* block);
    void insertanobjectinscene(baseblockentity* block);
    void insertanobjectinsceneat(int place, baseblockentity* block);
    void replaceanobjectinscene(int index, baseblockentity* block);

private:
    void connectpathblock(linecurvepathitem* block);
    void connecttextblock(textpathitem* block);
    void joinpool(baseblockentity* block);
    void putoncanvas(basegraphicentity* block);
    // Whether an edit may be pushed for this block now.
    bool editable(basegraphicentity* block) const;
    bool editable(baseblockentity* block) const;
    bool accepts(basegraphicentity* block, bool valuesfit, const char* refusal) const;
    void push(QUndoCommand* command);
    void placepoint(QPointF point);
    void placelogo(QPointF point);
    void backtorest();
    void refuse(const QString& message);

    mymainview* canvas = nullptr;
    QObject* pool = nullptr;
    QPointF lastReportedPoint;
};

#endif
