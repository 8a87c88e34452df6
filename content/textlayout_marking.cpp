// The marking string: what a text block draws, made from what the user typed.
#include "textlayout.h"

#include "textpathitem.h"

namespace {

const QString CounterToken = QStringLiteral("@C@");

}

// Only the counter is known here; every other code is filled in by the
// machine while marking and is drawn as typed.
QString TextLayout::GetMarkingString(textpathitem* block, designobj* design)
{
    Q_UNUSED(design)
    if (!block)
        return QString();
    QString text = block->CommandString();
    if (!text.contains(CounterToken))
        return text;
    const qint64 value = block->CurrentValue();
    QString digits = QString::number(value < 0 ? -value : value);
    const int wanted = block->Digits();
    if (wanted > 1 && wanted > digits.size())
        digits = QString(wanted - digits.size(), QLatin1Char('0')) + digits;
    if (value < 0)
        digits.prepend(QLatin1Char('-'));
    return text.replace(CounterToken, digits);
}
