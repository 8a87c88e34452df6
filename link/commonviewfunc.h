#ifndef COMMONVIEWFUNC_H
#define COMMONVIEWFUNC_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include "designstreamreader.h"
#include "designstreamwriter.h"
#include "logoblockimage.h"
#include "logoplacement.h"
#include "streamrefusal.h"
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
    // Passed through to this object's DesignStreamWriter and
    // DesignStreamReader, which share one refusal and this object's text
    // layout.
    using StreamReadStatus = DesignStreamReader::StreamReadStatus;

    // Why the last encoding or reading was refused, in words for the user;
    // empty when it was not.
    QString StreamError() const { return refusal.reason(); }
    // Outcome of the last MaketheDesignfromBytes.
    StreamReadStatus LastReadStatus() const { return reader.LastReadStatus(); }
    // How many blocks the last MaketheDesignfromBytes left out.
    int LeftOutCount() const { return reader.LeftOutCount(); }

    // A design name that came from the machine is data; before it becomes
    // part of a path the caller asks this (see isSafeFileName).
    static bool IsSafeDesignName(const QString& name);
    // ---- end of design byte stream (more slots below) ---------------------

public slots:
    // The hardware address identifying this computer for the device lock,
    // or an empty text (see DeviceIdentifier).
    QString GetDeviceUUID();

    // Logos: see logoblockimage.h.
    QPainterPath PLTFileimage(linecurvepathitem* targetitem, QString targetfilename, LogoImportStatus* status = nullptr)
    {
        return logoblockimage::PLTFileimage(targetitem, targetfilename, status);
    }
    QPainterPath DXFFileImage(linecurvepathitem* targetitem, QString targetfilename, LogoImportStatus* status = nullptr)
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
    // ---- Design byte stream slots (see designstreamwriter.h and
    // designstreamreader.h) -------------------------------------------------
    QByteArray make_point(double value) { return DesignStreamWriter::make_point(value); }
    QByteArray make_point_4bytes(int value) { return DesignStreamWriter::make_point_4bytes(value); }
    QByteArray makepltpoint(double x, double y, bool moveto, bool lastpt)
    {
        return writer.makepltpoint(x, y, moveto, lastpt);
    }
    QByteArray makefontpoint(double x, double y, bool moveto, bool lastpt)
    {
        return writer.makefontpoint(x, y, moveto, lastpt);
    }
    QByteArray MakeBytesfromPath(QPainterPath path) { return writer.MakeBytesfromPath(path); }
    QByteArray MakeBytesfromPathfontdef(QPainterPath path, bool dotmarking)
    {
        return writer.MakeBytesfromPathfontdef(path, dotmarking);
    }
    void MaketheVectorBytestoSend(designobj* design) { writer.MaketheVectorBytestoSend(design); }
    // A refused block's reason goes to StreamError().
    void GetBlockBytes(baseblockentity* block) { writer.GetBlockBytes(block); }
    void MaketheFontBytestoSend(textpathitem* block) { writer.MaketheFontBytestoSend(block); }
    // Empty when the design cannot be sent; the reason is in StreamError().
    QByteArray MaketheBytestoSend(designobj* design) { return writer.MaketheBytestoSend(design); }

    // True when blocks were left out; see LastReadStatus() and StreamError().
    bool MaketheDesignfromBytes(designobj* design, QByteArray bytes)
    {
        return reader.MaketheDesignfromBytes(design, bytes);
    }
    bool GetPLTPathfromBytes(linecurvepathitem* block) { return DesignStreamReader::GetPLTPathfromBytes(block); }
    // A byte read as a signed char, back to 0..255.
    int getcharcode(int value);

    bool TestOutofWindow(designobj* design) { return writer.TestOutofWindow(design); }
    bool AssignCounterValues(designobj* design, QByteArray bytes)
    {
        return DesignStreamReader::AssignCounterValues(design, bytes);
    }
    // Only digits, "-" and "."; an empty text counts as numeric.
    bool IsNumeric(const char* text);
    // ---- end of design byte stream slots -----------------------------------

public:
    static QList<QPair<textpathitem*, int>> CounterValuesFor(designobj* design, const QByteArray& bytes)
    {
        return DesignStreamReader::CounterValuesFor(design, bytes);
    }

private:
    // Declared in this order: the writer and the reader are built on the
    // layout and the refusal.
    TextLayout layout;
    StreamRefusal refusal;
    DesignStreamWriter writer { layout, refusal };
    DesignStreamReader reader { layout, refusal };
};

#endif
