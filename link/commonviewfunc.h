#ifndef COMMONVIEWFUNC_H
#define COMMONVIEWFUNC_H

#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <memory>

#include "logoplacement.h"

class linecurvepathitem;
class textpathitem;
class designobj;
class nongraphicentity;
class CurveWalker;

// Helpers built on the caller's stack for one call: the identifier of this
// computer, logo import, text and symbol layout (which keeps the layout of
// its last text for the caller to read right after the call).
class commonviewfunc : public QObject
{
    Q_OBJECT
public:
    explicit commonviewfunc(QObject* parent = nullptr);
    ~commonviewfunc() override;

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
    bool CreateLogfilefrombytes(QByteArray bytes, QString name);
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
};

#endif
