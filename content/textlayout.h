#ifndef TEXTLAYOUT_H
#define TEXTLAYOUT_H

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <limits>
#include <memory>

class textpathitem;
class designobj;
class CurveWalker;

// Text and symbol layout: a text block's marking string becomes the path
// the canvas draws and the machine marks. One layout object is made for a
// call or a few; after AddFontText it keeps the layout of that text (the
// placed glyphs, where it stopped on the base curve) for the caller to read.
class TextLayout
{
public:
    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Lays the block's marking string out in its font (straight, on its base
    // curve or around its circle) and returns its path in canvas units.
    // Writes back the insertion point, dot marking, barcode flags and the
    // original size; the caller stores the path (setmyPath). myinsertpoint is
    // the new insertion point of straight text; myrepeat > 1 draws every
    // glyph (or the whole symbol) that many times, back and forth.
    QPainterPath AddFontText(textpathitem* targetitem, QPointF myinsertpoint, int myrepeat);
    QPainterPath AddFontText(textpathitem* targetitem, QPointF myinsertpoint);
    // The most elements a text's path may have: a text that would pass it
    // is laid out no further and gives an empty path, and cutShort() says
    // so. No limit unless set.
    void setElementLimit(int limit) { elementLimit = limit; }
    bool cutShort() const { return wasCutShort; }
    // Places one scaled glyph at the running position and advances it.
    QPainterPath processpath(textpathitem* targetitem, QPainterPath charpath, bool isspacing);
    // A code block's symbol: kind 1 Data Matrix, 2 QR Code. One point per dark
    // module, growing right and up from the block's insertion point; empty
    // when the text cannot be encoded.
    QPainterPath generatematrix(textpathitem* block, int kind);
    // The text that is drawn: the command string with "@C@" replaced by the
    // counter value, zero-padded to the block's digit count.
    static QString GetMarkingString(textpathitem* block, designobj* design = nullptr);

    // What the last AddFontText left behind.
    QList<QPainterPath> GetPlacedGlyphs() const { return placedGlyphs; }
    double CurrentCurveLength() const { return currentCurveLength; }
    int CurveDirection() const { return curveDirection; }
    bool isWalkingBackwards() const { return walkingBackwards; }
    QPointF PenPosition() const { return penPosition; }
    double RunLength() const { return runLength; }
    // The base-curve percent at the start and after each character.
    QList<qreal> GetGlyphPercents() const { return glyphPercents; }

private:
    enum class GlyphSource { StrokeFont, ShmFont, SystemFont };
    struct GlyphRun;
    void layoutGlyphs(textpathitem* targetitem, const QString& text, const GlyphRun& run, int myrepeat,
                      QPainterPath& textpath);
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
    int elementLimit = std::numeric_limits<int>::max();
    bool wasCutShort = false;
};

#endif
