#ifndef COMMONVIEWFUNC_H
#define COMMONVIEWFUNC_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <memory>

#include "logoplacement.h"

class baseblockentity;
class linecurvepathitem;
class textpathitem;
class designobj;
class nongraphicentity;
class CurveWalker;

// Helpers built on the caller's stack for one call: the identifier of this
// computer, logo import, text and symbol layout (which keeps the layout of
// its last text for the caller to read right after the call), and the
// design byte stream.
class commonviewfunc : public QObject
{
    Q_OBJECT
public:
    explicit commonviewfunc(QObject* parent = nullptr);
    ~commonviewfunc() override;

    // ---- Design byte stream, window test and counter values --------------
    // Implemented in link/commonviewfunc_points.cpp (numbers, points, paths),
    // link/commonviewfunc_records.cpp (one record per block),
    // link/commonviewfunc_stream.cpp (the whole stream),
    // link/commonviewfunc_reader.cpp (a stream read back from the machine)
    // and link/commonviewfunc_window.cpp (window test, counters).

    // How reading a stream from the machine went.
    enum class StreamReadStatus {
        Refused,   // malformed or empty: nothing was read, the design is unchanged
        Read,      // every block came back
        LeftOut,   // read; some blocks were left out (outside the window, unknown kind)
    };

    // Why the last encoding or reading was refused, in words for the user;
    // empty when it was not.
    QString StreamError() const { return streamError; }
    // Outcome of the last MaketheDesignfromBytes.
    StreamReadStatus LastReadStatus() const { return lastReadStatus; }
    // How many blocks the last MaketheDesignfromBytes left out.
    int LeftOutCount() const { return leftOutCount; }

    // A design name that came from the machine is data; before it becomes
    // part of a path the caller asks this (see isSafeFileName).
    static bool IsSafeDesignName(const QString& name);
    // ---- end of design byte stream (more slots below) ---------------------

public slots:
    // The hardware address identifying this computer for the device lock,
    // or an empty text (see DeviceIdentifier).
    QString GetDeviceUUID();

    // Logos: the outline of a logo block from a PLT file (a leading ":"
    // names a built-in shape) or a DXF file, placed at the block's
    // insertion point, turned by its angle and fitted to its height. An
    // empty path means nothing could be imported; status says why.
    QPainterPath PLTFileimage(linecurvepathitem* targetitem, QString targetfilename,
                              LogoImportStatus* status = nullptr);
    QPainterPath DXFFileImage(linecurvepathitem* targetitem, QString targetfilename,
                              LogoImportStatus* status = nullptr);

public:
    // Images a logo block from a file, by its suffix (".dxf" reads DXF,
    // anything else PLT): on success the block takes the file name and the
    // new outline; on failure the block is left exactly as it was.
    static bool ImageLogoBlock(linecurvepathitem* block, const QString& fileName);

    // ---- Text and symbol layout ------------------------------------------
    // Implemented in content/commonviewfunc_text.cpp,
    // content/commonviewfunc_symbols.cpp and content/commonviewfunc_marking.cpp.
public:
    // Lays the block's marking string out in its font (straight, on its base
    // curve or around its circle) and returns its path in canvas units.
    // Writes back the insertion point, dot marking, barcode flags and the
    // original size; the caller stores the path (setmyPath). myinsertpoint is
    // the new insertion point of straight text; myrepeat > 1 draws every
    // glyph (or the whole symbol) that many times, back and forth.
    QPainterPath AddFontText(textpathitem* targetitem, QPointF myinsertpoint, int myrepeat);
    QPainterPath AddFontText(textpathitem* targetitem, QPointF myinsertpoint);
    // Places one scaled glyph at the running position and advances it.
    QPainterPath processpath(textpathitem* targetitem, QPainterPath charpath, bool isspacing);
    // A code block's symbol: kind 1 Data Matrix, 2 QR Code. One point per dark
    // module, growing right and up from the block's insertion point; empty
    // when the text cannot be encoded.
    QPainterPath generatematrix(textpathitem* block, int kind);
    // The text that is drawn: the command string with "@C@" replaced by the
    // counter value, zero-padded to the block's digit count.
    QString GetMarkingString(textpathitem* block, designobj* design = nullptr);

    // What the last AddFontText left behind.
    QList<QPainterPath> GetPlacedGlyphs() const { return placedGlyphs; }
    double CurrentCurveLength() const { return currentCurveLength; }
    int CurveDirection() const { return curveDirection; }
    bool isWalkingBackwards() const { return walkingBackwards; }
    QPointF PenPosition() const { return penPosition; }
    double RunLength() const { return runLength; }

public slots:
    // The base-curve percent at the start and after each character of the
    // last AddFontText.
    QList<qreal> GetGlyphPercents();

private:
    enum class GlyphSource { StrokeFont, ShmFont, SystemFont };
    struct GlyphRun;
    void layoutGlyphs(textpathitem* targetitem, const QString& text, const GlyphRun& run, int myrepeat, QPainterPath& textpath);
    void finishLayout(textpathitem* targetitem, QPainterPath& textpath);
    static QPainterPath repeated(const QPainterPath& glyph, int myrepeat);
    // The block's base curve, measured once for all glyphs of a text.
    const CurveWalker& baseCurveOf(textpathitem* targetitem);

    // Where the last layout stopped on the base curve, and how it got there.
    double currentCurveLength = 0.0;
    int curveDirection = 0;
    bool walkingBackwards = false;
    QPointF penPosition;
    double glyphWidth = 0.0;
    double heightFactor = 0.0;
    double layoutSpacing = 0.0;
    double runLength = 0.0;
    QPainterPath lastPlacedGlyph;
    QList<QPainterPath> placedGlyphs;
    QList<qreal> glyphPercents;
    std::shared_ptr<CurveWalker> baseWalker;
    bool baseClosed = false;
    // ---- end of text and symbol layout ------------------------------------

    // ---- Marking log and barcode-printer job ------------------------------
    // Implemented in link/commonviewfunc_log.cpp and
    // link/commonviewfunc_printer.cpp.
public slots:
    // Replaces "<CSV folder><name>.csv" by one CSV line per marking of the
    // machine's log bytes (see MarkingLog). False, with the reason in the
    // debug log, when the name is no plain file name, the bytes hold no log
    // or the file cannot be written.
    bool CreateLogfilefrombytes(QByteArray bytes, QString name, QString* reason = nullptr);
    // Prints the job of a barcode-printer block: its template filled with
    // the marking strings of the text blocks its bar combination names,
    // written raw to its printer port. Returns a BarcodeJob::Result; 0 also
    // when block is no barcode-printer block.
    int PrintBarcode(designobj* design, nongraphicentity* block);
    // The job of the design's first barcode-printer block; 0 when it has none.
    int GenPRNTempFile(designobj* design);
    // The job of the block at that list index when it is a non-graphic
    // block; 0 otherwise.
    int GenPRNTempFile(designobj* design, int index);
    // ---- end of marking log and barcode-printer job -----------------------

public slots:
    // ---- Design byte stream slots ------------------------------------------
    // Numbers: value truncated toward zero (a hair below a whole number
    // counts as it), negatives as 0; only the low 16 bits / 32 bits travel.
    QByteArray make_point(double value);
    QByteArray make_point_4bytes(int value);
    // Outline point: magnitudes x 10, high byte first, flags in bit 7 of
    // bytes 0 and 2. Empty, with a reason, when a coordinate does not fit.
    QByteArray makepltpoint(double x, double y, bool moveto, bool lastpt);
    // Glyph point: x / 10 and -y / 10 rounded half up as 7-bit numbers,
    // bit 7 of the x byte for a move, of the y byte for a point drawn to.
    // Empty, with a reason, outside -64..63.
    QByteArray makefontpoint(double x, double y, bool moveto, bool lastpt);
    // Point lists of a path whose curves are flattened by the software
    // preferences' curve resolution. Empty, with a reason, when a point
    // does not fit.
    QByteArray MakeBytesfromPath(QPainterPath path);
    QByteArray MakeBytesfromPathfontdef(QPainterPath path, bool dotmarking);
    // Stores the outline point list of every line/curve block and symbol
    // block as its curve mark bytes.
    void MaketheVectorBytestoSend(designobj* design);
    // Builds the block's record and stores it as its property bytes (empty
    // for blocks the machine does not mark, and for a refused block, whose
    // reason goes to StreamError()).
    void GetBlockBytes(baseblockentity* block);
    // The glyph definitions of a text block in a font the machine lacks,
    // stored as its curve mark bytes.
    void MaketheFontBytestoSend(textpathitem* block);
    // The whole stream, or an empty array when the design cannot be sent
    // (the reason is in StreamError()).
    QByteArray MaketheBytestoSend(designobj* design);

    // Fills a design from a stream read back from the machine. True when
    // blocks were left out. A refused stream changes nothing; see
    // LastReadStatus() and StreamError().
    bool MaketheDesignfromBytes(designobj* design, QByteArray bytes);
    // The block's outline point bytes back into its path; false when they
    // give no path.
    bool GetPLTPathfromBytes(linecurvepathitem* block);
    // A byte read as a signed char, back to 0..255.
    int getcharcode(int value);

    // True when a text or line/curve block lies outside the marking window;
    // text blocks are laid out again on the way.
    bool TestOutofWindow(designobj* design);
    // Counter values reported by the machine, 4 bytes per block in list
    // order (the barcode printer takes none). Always true.
    bool AssignCounterValues(designobj* design, QByteArray bytes);
    // Only digits, "-" and "."; an empty text counts as numeric.
    bool IsNumeric(const char* text);
    // ---- end of design byte stream slots -----------------------------------

public:
    // The machine's counter answer read against the design: each text block
    // with a counter and the value the answer gives it (blocks the answer
    // is too short for are left out). Values above int's range stay at the
    // top.
    static QList<QPair<textpathitem*, int>> CounterValuesFor(designobj* design, const QByteArray& bytes);

private:
    // ---- Design byte stream state ------------------------------------------
    // Keeps the first reason; later ones are consequences of it.
    bool refuse(const QString& reason);
    // Gives a text block its marking string and lays it out again.
    void layOutText(textpathitem* block, designobj* design);
    QString streamError;
    StreamReadStatus lastReadStatus = StreamReadStatus::Refused;
    int leftOutCount = 0;
    // ---- end of design byte stream state ----------------------------------
};

#endif
