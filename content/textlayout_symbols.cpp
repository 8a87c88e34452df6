// Symbol blocks: a code block's text becomes the dark modules of its Data
// Matrix or QR Code symbol, one path point per module.
#include "textlayout.h"

#include <QByteArray>
#include <QDebug>
#include <QList>
#include <QLoggingCategory>

#include <cmath>

#include "dmatrix.h"
#include "contentlog.h"
#include "qr.h"
#include "textpathitem.h"

namespace {

// The matrix and every module point: enable with
// QT_LOGGING_RULES="brivolte.symbols.debug=true".
Q_LOGGING_CATEGORY(lcSymbols, "brivolte.symbols", QtInfoMsg)

constexpr int KindDataMatrix = 1;
constexpr int KindQrCode = 2;
// The encoder's text holds one character per module and closes each row with this one, so the rows
// can be split without counting columns.
constexpr char RowEnd = 'A';
constexpr char DarkModule = '*';

}

QPainterPath TextLayout::generatematrix(textpathitem* block, int kind)
{
    QPainterPath modules;
    if (!block || (kind != KindDataMatrix && kind != KindQrCode))
        return modules;

    const QPointF insertion = block->InsertionPoint();
    if (!std::isfinite(insertion.x()) || !std::isfinite(insertion.y()))
        return modules;
    // std::round takes halves away from zero.
    const double x0 = std::round(insertion.x());
    const double y0 = std::round(insertion.y());

    // The encoders get a byte count, not a character count: "é" is one character here but two
    // bytes in UTF-8.
    const QByteArray data = block->MarkingString().toUtf8();
    int width = 0;
    int height = 0;
    char* matrix = nullptr;
    if (kind == KindDataMatrix) {
        int sizeIndex = 0;
        matrix = dmatrix_encode(&width, &height, &sizeIndex, reinterpret_cast<const unsigned char*>(data.constData()),
                                data.size(), block->isDMXSquareCode(), block->DMXSize());
    } else {
        matrix = qr_encode(&width, &height, reinterpret_cast<const unsigned char*>(data.constData()), data.size(),
                           block->QRERRORcode(), block->QRSize());
    }
    if (!matrix || width <= 0 || height <= 0) {
        if (kind == KindDataMatrix)
            dmatrix_free(matrix);
        else
            qr_free(matrix);
        return modules;
    }
    // Each row takes width + 1 characters, its modules and the row end, so a 10 by 10 symbol is
    // 110 characters. They are copied because the encoder's buffer is freed next.
    QByteArray text(matrix, (width + 1) * height);
    if (kind == KindDataMatrix)
        dmatrix_free(matrix);
    else
        qr_free(matrix);
    if (!text.endsWith(RowEnd))
        text.append(RowEnd);
    // The text ends with a row end, so the split leaves one empty piece after it, which is
    // dropped. At least two rows must remain, as the pitch below divides by the row count less
    // one.
    QList<QByteArray> rows = text.split(RowEnd);
    rows.removeLast();
    if (rows.size() < 2) {
        qCDebug(lcContent) << "Symbol has too few rows to lay out:" << rows.size();
        return modules;
    }

    // With a fixed center the block's own pitch holds. Otherwise the height is shared among the
    // gaps between rows: height 6.3 over 22 rows gives 21 gaps of 0.3 and a step of 3 canvas
    // units.
    double pitch = block->DMXDotSpacing();
    if (!block->isFixedCenter())
        pitch = block->FontHeight() / (rows.size() - 1);
    // Without a positive pitch every module would be struck on one spot.
    if (!(pitch > 0) || !std::isfinite(pitch * 10)) {
        qCDebug(lcContent) << "Symbol module pitch is not usable:" << pitch;
        return modules;
    }
    if (!block->isFixedCenter())
        block->SetDMXDotSpacing(pitch);
    const double step = pitch * 10;
    block->SetBarcodeIncrement(step);
    qCDebug(lcSymbols) << "Rows" << rows.size() << "start" << x0 << y0 << "step" << step;
    qCDebug(lcSymbols).noquote() << text;

    // Without this the path would begin at 0,0. The insertion point is therefore the first
    // element, before the modules.
    modules.moveTo(x0, y0);
    double y = y0;
    // The last row of the text is the bottom of the symbol: it lies on y0, and the rows before it
    // go up by falling y.
    for (int r = rows.size() - 1; r >= 0; --r) {
        const QByteArray& row = rows.at(r);
        double x = x0;
        for (char module : row) {
            if (module == DarkModule)
                modules.lineTo(x, y);
            x += step;
        }
        y -= step;
    }
    if (lcSymbols().isDebugEnabled()) {
        for (int i = 0; i < modules.elementCount(); ++i)
            qCDebug(lcSymbols) << i << modules.elementAt(i).x << modules.elementAt(i).y;
    }
    return modules;
}
