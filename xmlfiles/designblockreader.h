#ifndef DESIGNBLOCKREADER_H
#define DESIGNBLOCKREADER_H

#include <QPainterPath>
#include <QStringList>
#include <QVector>

#include "designfilesinks.h"

class baseblockentity;
class designblockfactory;
class designobj;

// Turns one stored "Block" of a design (or clipboard) file into a block:
// path, point and logo blocks, text blocks, and the blocks without graphics.
// Shared by the design reader and the clipboard reader.
class designblockreader
{
public:
    // Where the element comes from. A clipboard block is a copy of a block
    // the user holds: it keeps its stored marking string, its logo is not
    // looked for (nothing is reported), and it always takes the mouse.
    enum class Source { DesignFile, Clipboard };

    // The path elements the texts of one read may still lay out between
    // them. A text that would take more is laid out no further (its block
    // has an empty outline) and the allowance is then exceeded.
    struct LayoutAllowance
    {
        int left;
        bool exceeded = false;
    };

    // "Block 3" or "Block 3 ("name")": a stored block by its number in the
    // file's list (from 1) and its name, for a message.
    static QString blockLabel(const StoredBlock& stored, int number);
    // Why a read stopped at the stored block whose text exceeded an
    // allowance of limit elements; what names what was read ("design").
    static QString allowanceRefusal(const QString& what, int limit, const StoredBlock& stored, int number);

    // design: the design being read, header and code tables already in
    // place (text blocks rebuild their marking string from it). factory:
    // where blocks come from when loading onto the canvas, null in memory.
    // Warnings worth telling the user (a logo file not found) are appended
    // to warnings. Returns a new block, or null for a type that is not
    // stored (none, bitmap, group, scale, table, unknown numbers).
    static baseblockentity* readBlock(const StoredBlock& stored, designobj* design, designblockfactory* factory,
                                      QStringList* warnings, Source source = Source::DesignFile,
                                      LayoutAllowance* allowance = nullptr);

    // How far a stored coordinate may lie from the origin either way, in
    // canvas units (0.1 mm): 10 m, twenty times the widest marking window a
    // machine is set to (500 mm). Blocks may stand partly outside the
    // window; a point this far out comes from a damaged or hostile file
    // (far enough out, a path cannot even hold it).
    static constexpr double MaxCoordinate = 100000.0;

    // Why a stored path or text block cannot be read: a point of its path or
    // base curve, or its insertion point, lies beyond MaxCoordinate (or is
    // no number). The text names the block by its number in the file's list
    // (from 1) and its name. Empty when the block lies where it may.
    static QString placeRefusal(const StoredBlock& stored, int number);

    // The path described by stored points: 0 move-to, 1 line-to, 2 a cubic
    // through this point and the next two, any other type passed over. A
    // curve cut short by the end of the list is dropped.
    static QPainterPath pathFromPoints(const QVector<StoredPoint>& points);

    // Where a logo file is looked for: a leading ":" names a built-in shape,
    // a name ending in "plt" or "dxf" (any case) lies in the PLT or DXF
    // folder, anything else is a full path.
    static QString logoFilePath(const QString& storedName);
};

#endif
