#ifndef COMMONVIEWFUNC_H
#define COMMONVIEWFUNC_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include "logoblockimage.h"
#include "logoplacement.h"
#include "textlayout.h"

class baseblockentity;
class linecurvepathitem;
class textpathitem;
class designobj;
class nongraphicentity;

// Helpers built on the caller's stack for one call: the identifier of this
// computer, the design byte stream, the marking log and the barcode-printer
// job. Logo import and text and symbol layout live in content/; they are
// passed through here for the callers that reach them this way.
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

    // Logos: see logoblockimage.h.
    QPainterPath PLTFileimage(linecurvepathitem* targetitem, QString targetfilename,
                              LogoImportStatus* status = nullptr)
    {
        return logoblockimage::PLTFileimage(targetitem, targetfilename, status);
    }
    QPainterPath DXFFileImage(linecurvepathitem* targetitem, QString targetfilename,
                              LogoImportStatus* status = nullptr)
    {
        return logoblockimage::DXFFileImage(targetitem, targetfilename, status);
    }

    // ---- Text and symbol layout ------------------------------------------
    // Passed through to this object's TextLayout (content/textlayout.h),
    // which keeps the layout of the last text for the caller to read.
public:
    QPainterPath AddFontText(textpathitem* targetitem, QPointF myinsertpoint, int myrepeat)
    {
        return layout.AddFontText(targetitem, myinsertpoint, myrepeat);
    }
    QPainterPath AddFontText(textpathitem* targetitem, QPointF myinsertpoint)
    {
        return layout.AddFontText(targetitem, myinsertpoint);
    }
    QPainterPath processpath(textpathitem* targetitem, QPainterPath charpath, bool isspacing)
    {
        return layout.processpath(targetitem, charpath, isspacing);
    }
    QPainterPath generatematrix(textpathitem* block, int kind) { return layout.generatematrix(block, kind); }
    QString GetMarkingString(textpathitem* block, designobj* design = nullptr)
    {
        return TextLayout::GetMarkingString(block, design);
    }

    QList<QPainterPath> GetPlacedGlyphs() const { return layout.GetPlacedGlyphs(); }
    double CurrentCurveLength() const { return layout.CurrentCurveLength(); }
    int CurveDirection() const { return layout.CurveDirection(); }
    bool isWalkingBackwards() const { return layout.isWalkingBackwards(); }
    QPointF PenPosition() const { return layout.PenPosition(); }
    double RunLength() const { return layout.RunLength(); }

public slots:
    // The base-curve percent at the start and after each character of the
    // last AddFontText.
    QList<qreal> GetGlyphPercents() { return layout.GetGlyphPercents(); }

private:
    TextLayout layout;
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
