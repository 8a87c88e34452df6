// Text layout: a text block's marking string becomes the path the canvas
// draws and the machine marks, glyph by glyph in the block's font, straight,
// along its base curve or around its circle.
#include "textlayout.h"

#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLoggingCategory>
#include <QRawFont>
#include <QTransform>
#include <QVector>

#include <cmath>
#include <memory>

#include "commonfunctions.h"
#include "contentlog.h"
#include "curvewalker.h"
#include "fontcache.h"
#include "globals.h"
#include "modfonthandler.h"
#include "shmfonthandler.h"
#include "softwaredefaults.h"
#include "textpathitem.h"

namespace {

// A few lines per glyph: too chatty for the normal log. Enable with
// QT_LOGGING_RULES="brivolte.textlayout.debug=true".
Q_LOGGING_CATEGORY(lcTextLayout, "brivolte.textlayout", QtInfoMsg)

constexpr int FontTypeStroke = 1;
constexpr int FontTypeSystem = 2;
constexpr int FontTypeDataMatrix = 3;
constexpr int FontTypeQrCode = 4;
constexpr int FontTypeShm = 6;

// A glyph that overlaps the one before it on a circle is moved on by this
// much, at most this many times in all.
constexpr double AutoSpacingStep = 0.1;
constexpr int PlacementAttempts = 10;

// A lone dot is marked as a stroke this long, so the machine strikes it.
constexpr double LoneDotStroke = 0.01;

const QString BuiltInFonts = QStringLiteral(":/Calbruneth/Fonts/");

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// A name beginning with ":" is a font built into the program; an absolute
// path is taken as it is; any other name is a file of the Fonts folder.
QString fontPath(const QString& fontFileName)
{
    if (fontFileName.startsWith(QLatin1Char(':'))) {
        QString name = fontFileName;
        name.remove(QLatin1Char(':'));
        return BuiltInFonts + name;
    }
    if (QDir::isAbsolutePath(fontFileName))
        return fontFileName;
    return gFontsFolder + fontFileName;
}

// A usable height divisor: the readers refuse a top of 0, but a font whose
// top makes the factor infinite must never reach the layout.
bool usableTop(double top) { return std::isfinite(top) && top > 0; }

void mapAll(QList<QPainterPath>& paths, const QTransform& transform)
{
    for (QPainterPath& p : paths)
        p = transform.map(p);
}

QTransform aboutPoint(const QPointF& centre, const QTransform& transform)
{
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * transform
        * QTransform::fromTranslate(centre.x(), centre.y());
}

}

struct TextLayout::GlyphRun
{
    GlyphSource source = GlyphSource::StrokeFont;
    MODFontHandler* strokeFont = nullptr;
    shmfonthandler* shmFont = nullptr;
    const QRawFont* rawFont = nullptr;
    const QFontMetricsF* metrics = nullptr;
    QTransform glyphTransform;
    QTransform widthTransform;
};

TextLayout::TextLayout() = default;

TextLayout::~TextLayout() = default;

QPainterPath TextLayout::AddFontText(textpathitem* targetitem, QPointF myinsertpoint)
{
    return AddFontText(targetitem, myinsertpoint, 0);
}

QPainterPath TextLayout::AddFontText(textpathitem* targetitem, QPointF myinsertpoint, int myrepeat)
{
    QPainterPath textpath;
    if (!targetitem)
        return textpath;

    placedGlyphs.clear();
    glyphPercents.clear();
    runLength = 0.0;
    wasCutShort = false;
    // The overlap test of auto spacing looks at the glyph before; a glyph of
    // an earlier text is not one.
    lastPlacedGlyph = QPainterPath();
    walkingBackwards = targetitem->isFlipTextCurve();
    GlyphRun run;
    run.widthTransform = QTransform::fromScale(finiteOr(targetitem->WidthScale(), 1.0), 1.0);

    const bool onCurve = targetitem->isTextonCurve() || targetitem->isCircularText();
    if (onCurve) {
        const CurveWalker& base = baseCurveOf(targetitem);
        currentCurveLength = finiteOr(base.length() * targetitem->CurvePercentage(), 0.0);
        targetitem->SetInsertPoint(base.pointAtLength(currentCurveLength));
        curveDirection = targetitem->isFlipTextCurve() ? -1 : 1;
    } else {
        targetitem->SetInsertPoint(myinsertpoint);
    }
    penPosition = targetitem->InsertionPoint();

    const QString text = targetitem->MarkingString();
    heightFactor = targetitem->FontHeight() * 10;
    // A spacing read from a damaged file must not carry the pen off to
    // infinity: it counts as none.
    layoutSpacing = finiteOr(targetitem->Spacing() * 10, 0.0);

    switch (targetitem->TypeOfFont()) {
    case FontTypeStroke:
    case FontTypeShm: {
        const bool shm = targetitem->TypeOfFont() == FontTypeShm;
        targetitem->SetBarcodeFontPresent(false);
        targetitem->SetBarcodeIncrement(0);
        const QString path = fontPath(targetitem->FontFileName());
        // Held for the whole layout: the cache may let the font go meanwhile.
        std::shared_ptr<MODFontHandler> strokeFont;
        std::shared_ptr<shmfonthandler> shmFont;
        if (shm)
            shmFont = FontCache::shmFont(path);
        else
            strokeFont = FontCache::strokeFont(path);
        if (!strokeFont && !shmFont)
            return QPainterPath();
        if (shm)
            targetitem->SetDotMarking(shmFont->isdotfont());
        const double top = shm ? shmFont->getfontdtop() : strokeFont->getfontdtop();
        if (!usableTop(top)) {
            qCDebug(lcContent) << "Font refused for layout, its top is" << top << ":" << path;
            return QPainterPath();
        }
        heightFactor /= top;
        if (!std::isfinite(heightFactor)) {
            qCDebug(lcContent) << "Text height not usable:" << targetitem->FontHeight();
            return QPainterPath();
        }
        run.source = shm ? GlyphSource::ShmFont : GlyphSource::StrokeFont;
        run.strokeFont = strokeFont.get();
        run.shmFont = shmFont.get();
        run.glyphTransform = QTransform::fromScale(heightFactor, heightFactor);
        layoutGlyphs(targetitem, text, run, myrepeat, textpath);
        break;
    }
    case FontTypeSystem: {
        targetitem->SetDotMarking(false);
        targetitem->SetBarcodeFontPresent(false);
        targetitem->SetBarcodeIncrement(0);
        const int pointSize =
            std::isfinite(heightFactor) && heightFactor >= 1 && heightFactor < 1e6 ? int(heightFactor) : 0;
        // Qt ignores a point size below 1 and would draw the text at its
        // default size instead.
        if (pointSize < 1) {
            qCDebug(lcContent) << "System font height too small to lay out:" << targetitem->FontHeight();
            return QPainterPath();
        }
        QFont font(targetitem->FontFileName(), pointSize, -1, false);
        QRawFont rawFont = QRawFont::fromFont(font, QFontDatabase::Any);
        if (!rawFont.isValid())
            return QPainterPath();
        // Outlines come from a font of this layout's own, at its design size:
        // the font the widgets share keeps state between uses, and its
        // outlines shift by a hair after other text was drawn.
        const qreal pixelSize = rawFont.pixelSize();
        const qreal designSize = rawFont.unitsPerEm();
        if (designSize > 0 && pixelSize > 0) {
            rawFont.setPixelSize(designSize);
            run.glyphTransform = QTransform::fromScale(pixelSize / designSize, pixelSize / designSize);
        }
        const QFontMetricsF metrics(font);
        run.source = GlyphSource::SystemFont;
        run.rawFont = &rawFont;
        run.metrics = &metrics;
        layoutGlyphs(targetitem, text, run, myrepeat, textpath);
        break;
    }
    case FontTypeDataMatrix:
    case FontTypeQrCode: {
        targetitem->SetDotMarking(true);
        targetitem->SetBarcodeFontPresent(true);
        const QPainterPath modules = generatematrix(targetitem, targetitem->TypeOfFont() == FontTypeDataMatrix ? 1 : 2);
        if (modules.isEmpty())
            return QPainterPath();
        textpath = myrepeat > 1 ? repeated(modules, myrepeat) : modules;
        wasCutShort = textpath.elementCount() > elementLimit;
        break;
    }
    default:
        targetitem->SetOriginalHeight(0);
        targetitem->SetOriginalWidth(0);
        return QPainterPath();
    }

    if (wasCutShort) {
        qCDebug(lcContent) << "Text laid out no further: its outline passes" << elementLimit << "elements";
        placedGlyphs.clear();
        return QPainterPath();
    }
    finishLayout(targetitem, textpath);
    return textpath;
}

// Straight text is sized, turned, flipped and fitted about its insertion
// point; text on a curve is left where the curve put it.
void TextLayout::finishLayout(textpathitem* targetitem, QPainterPath& textpath)
{
    if (targetitem->isTextonCurve() || targetitem->isCircularText()) {
        const QRectF bounds = textpath.boundingRect();
        targetitem->SetOriginalHeight(bounds.height());
        targetitem->SetOriginalWidth(bounds.width());
        return;
    }

    const QPointF origin = targetitem->InsertionPoint();
    if (targetitem->isConstantWidth()) {
        const double pathWidth = textpath.boundingRect().width();
        const double wanted = targetitem->Length() * 10;
        // A text without width (a single "I", a dot) cannot be stretched to
        // a width: it stays as it is.
        if (pathWidth > 0 && std::isfinite(wanted)) {
            const QTransform stretch =
                aboutPoint(origin, QTransform::fromScale((wanted - pathWidth) / pathWidth + 1, 1));
            textpath = stretch.map(textpath);
            mapAll(placedGlyphs, stretch);
        }
    }

    const double angle = finiteOr(targetitem->Angle(), 0.0);
    const QTransform turn = aboutPoint(origin, QTransform().rotate(-angle));
    textpath = turn.map(textpath);
    mapAll(placedGlyphs, turn);

    QTransform flips;
    if (targetitem->isInverted())
        flips.scale(-1, 1);
    if (targetitem->isMirror())
        flips.scale(1, -1);
    textpath = aboutPoint(origin, flips).map(textpath);

    const double storedHeight = targetitem->OriginalHeight();
    const double storedWidth = targetitem->OriginalWidth();
    const QRectF bounds = textpath.boundingRect();
    targetitem->SetOriginalHeight(bounds.height());
    targetitem->SetOriginalWidth(bounds.width());
    if (storedHeight > 0 && storedWidth > 0 && gSoftDefaults && gSoftDefaults->textstretch) {
        const double fitX = (targetitem->Width() - storedWidth) / storedWidth + 1;
        const double fitY = (targetitem->Height() - storedHeight) / storedHeight + 1;
        // A block that has no size yet (or a flat text, whose height is 0)
        // would collapse the text to a line: leave it unfitted.
        if (fitX > 0 && fitY > 0 && std::isfinite(fitX) && std::isfinite(fitY)) {
            const QTransform fit = aboutPoint(origin, QTransform::fromScale(fitX, fitY));
            textpath = fit.map(textpath);
            mapAll(placedGlyphs, fit);
        }
    }
}

void TextLayout::layoutGlyphs(textpathitem* targetitem, const QString& text, const GlyphRun& run, int myrepeat,
                              QPainterPath& textpath)
{
    baseCurveOf(targetitem);
    // Held here: placing a glyph looks the curve up again.
    const std::shared_ptr<const CurveWalker> base = baseWalker;
    const bool constantWidth = targetitem->isConstantWidth();
    const double widthScale = finiteOr(targetitem->WidthScale(), 1.0);
    bool lastHadSpacing = false;

    glyphPercents.append(base->percentAtLength(currentCurveLength));
    for (int i = 0; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        const bool isSpace = c == ' ';
        QPainterPath outline;
        switch (run.source) {
        case GlyphSource::StrokeFont:
            outline = run.strokeFont->getglyphpath(c);
            glyphWidth = run.strokeFont->getglyphwidth(c) * heightFactor;
            break;
        case GlyphSource::ShmFont:
            if (isSpace) {
                // Fonts of this kind may have no space at all: a space is as
                // wide as an "A", and stays blank. The reader knows a width
                // only once the outline was asked for.
                run.shmFont->getglyphpath('A');
                glyphWidth = run.shmFont->getglyphwidth('A') * heightFactor;
                qCDebug(lcTextLayout) << "Space Char" << glyphWidth << heightFactor << run.shmFont->getglyphwidth('A');
            } else {
                outline = run.shmFont->getglyphpath(c);
                glyphWidth = run.shmFont->getglyphwidth(c) * heightFactor;
            }
            break;
        case GlyphSource::SystemFont: {
            const QChar ch(c);
            quint32 glyphIndex = 0;
            int glyphCount = 1;
            // Asked once more with the room the font says it needs; a second
            // refusal means the font has no glyph for it.
            QVector<quint32> indexes(1);
            bool found = run.rawFont->glyphIndexesForChars(&ch, 1, indexes.data(), &glyphCount);
            if (!found && glyphCount > 1 && glyphCount <= 16) {
                indexes.resize(glyphCount);
                found = run.rawFont->glyphIndexesForChars(&ch, 1, indexes.data(), &glyphCount);
            }
            if (found && glyphCount >= 1) {
                glyphIndex = indexes.at(0);
                outline = run.glyphTransform.map(run.rawFont->pathForGlyph(glyphIndex));
                glyphWidth = run.metrics->horizontalAdvance(ch);
            } else {
                glyphWidth = 0;
            }
            break;
        }
        }
        glyphWidth = finiteOr(glyphWidth, 0.0);

        if (!constantWidth) {
            outline = run.widthTransform.map(outline);
            glyphWidth *= widthScale;
        }
        if (run.source != GlyphSource::SystemFont)
            outline = run.glyphTransform.map(outline);

        bool isspacing = true;
        if (run.source != GlyphSource::SystemFont) {
            if (isSpace)
                isspacing = false;
            else
                isspacing = i == text.size() - 1 || text.at(i + 1) != QLatin1Char(' ');
        }
        lastHadSpacing = isspacing;

        QPainterPath placed = processpath(targetitem, outline, isspacing);
        if (myrepeat > 1 && !placed.isEmpty())
            placed = repeated(placed, myrepeat);
        if (!isSpace)
            placedGlyphs.append(placed);
        textpath.addPath(placed);
        lastPlacedGlyph = placed;
        if (textpath.elementCount() > elementLimit) {
            wasCutShort = true;
            return;
        }

        const double at = isspacing ? currentCurveLength - 2 * curveDirection * layoutSpacing : currentCurveLength;
        glyphPercents.append(base->percentAtLength(at));
    }
    if (lastHadSpacing)
        runLength -= layoutSpacing;
}

const CurveWalker& TextLayout::baseCurveOf(textpathitem* targetitem)
{
    const QPainterPath base = targetitem->BaseCurve();
    if (!baseWalker || baseWalker->curve() != base) {
        baseWalker = std::make_shared<CurveWalker>(base);
        CommonFunctions geometry;
        baseClosed = geometry.ispathclosed(base);
    }
    return *baseWalker;
}

QPainterPath TextLayout::repeated(const QPainterPath& glyph, int myrepeat)
{
    QPainterPath result;
    const QPainterPath reversed = glyph.toReversed();
    for (int k = 0; k < myrepeat; ++k)
        result.addPath(k % 2 == 0 ? glyph : reversed);
    return result;
}

QPainterPath TextLayout::processpath(textpathitem* targetitem, QPainterPath charpath, bool isspacing)
{
    runLength += charpath.boundingRect().width();
    if (isspacing)
        runLength += layoutSpacing;

    if (!(targetitem->isTextonCurve() || targetitem->isCircularText())) {
        QPainterPath placed = charpath.translated(penPosition);
        if (placed.elementCount() == 1)
            placed.lineTo(placed.elementAt(0).x + LoneDotStroke, placed.elementAt(0).y);
        qCDebug(lcTextLayout) << "Prev Widths" << glyphWidth << penPosition;
        penPosition.rx() += glyphWidth + (isspacing ? layoutSpacing : 0.0);
        qCDebug(lcTextLayout) << "Widths" << glyphWidth << penPosition;
        return placed;
    }

    const CurveWalker& base = baseCurveOf(targetitem);
    const bool flipped = targetitem->isFlipTextCurve();
    const bool autoSpacing =
        targetitem->AutoAdjustSpacing() && !(targetitem->CircleDiameter() < targetitem->FontHeight());
    QPainterPath placed;
    for (int attempt = 0; attempt < PlacementAttempts; ++attempt) {
        penPosition = base.pointAtLength(currentCurveLength);
        QPainterPath moved = charpath.translated(penPosition);
        const double middle = currentCurveLength + curveDirection * glyphWidth * 0.5;
        const double angle = base.angleAtLength(middle);
        placed = aboutPoint(penPosition, QTransform().rotate(flipped ? 180 - angle : -angle)).map(moved);
        const bool lastAttempt = attempt == PlacementAttempts - 1;
        if (lastAttempt || !autoSpacing || lastPlacedGlyph.isEmpty() || !placed.intersects(lastPlacedGlyph))
            break;
        currentCurveLength += curveDirection * AutoSpacingStep;
    }
    // As on a straight line: a lone dot is struck as a very short stroke,
    // never joined to the glyph before it.
    if (placed.elementCount() == 1)
        placed.lineTo(placed.elementAt(0).x + LoneDotStroke, placed.elementAt(0).y);

    currentCurveLength += curveDirection * glyphWidth;
    if (isspacing)
        currentCurveLength += curveDirection * layoutSpacing;

    const double curveLength = base.length();
    if (!walkingBackwards && currentCurveLength > curveLength) {
        if (!baseClosed) {
            currentCurveLength = 2 * curveLength - currentCurveLength;
            walkingBackwards = true;
            curveDirection = -curveDirection;
        } else {
            currentCurveLength -= curveLength;
        }
    } else if (walkingBackwards && currentCurveLength <= 0) {
        if (!baseClosed) {
            walkingBackwards = false;
            curveDirection = -curveDirection;
            currentCurveLength = -currentCurveLength;
        } else {
            currentCurveLength += curveLength;
        }
    }
    return placed;
}
