/*
 * Converts between the spin box's number and plain decimal text. Qt asks validate about text as it
 * is edited, fixup to repair text that is not acceptable, and valueFromText for the number.
 * Validation and conversion both strip the text with bareText, so they judge the same characters.
 */
#include "rapidspinbox.h"

RapidSpinbox::RapidSpinbox(QWidget* parent)
    : QSpinBox(parent)
{
    setKeyboardTracking(false);
}

RapidSpinbox::~RapidSpinbox() = default;

QString RapidSpinbox::textFromValue(int value) const { return QString::number(value); }

QString RapidSpinbox::bareText(const QString& text) const
{
    QString bare = text;
    if (!prefix().isEmpty() && bare.startsWith(prefix()))
        bare.remove(0, prefix().size());
    if (!suffix().isEmpty() && bare.endsWith(suffix()))
        bare.chop(suffix().size());
    return bare.trimmed();
}

int RapidSpinbox::valueFromText(const QString& text) const
{
    bool ok = false;
    const int value = bareText(text).toInt(&ok, 10);
    // Text that is no number, or one too large for an int, counts as the minimum.
    return ok ? value : minimum();
}

QValidator::State RapidSpinbox::validate(QString& input, int&) const
{
    const QString bare = bareText(input);
    // An empty field or a lone minus sign may be the start of a number, so typing can go on.
    if (bare.isEmpty() || (bare == QLatin1String("-") && minimum() < 0))
        return QValidator::Intermediate;
    int start = 0;
    if (bare.at(0) == QLatin1Char('-')) {
        if (minimum() >= 0)
            return QValidator::Invalid;
        start = 1;
    }
    for (int i = start; i < bare.size(); ++i) {
        const QChar c = bare.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QValidator::Invalid;
    }
    bool ok = false;
    const qlonglong value = bare.toLongLong(&ok, 10);
    // Eleven characters are enough for the longest int, -2147483648; longer text is refused even
    // if it is only leading zeros.
    if (!ok || bare.size() > 11)
        return QValidator::Invalid;
    // In a range of 10 to 500, 501 is refused at once while 5 stays Intermediate.
    if (value > maximum())
        return QValidator::Invalid;
    // Below the minimum may still grow into range while typing.
    return value < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
}

void RapidSpinbox::fixup(QString& input) const
{
    // Keeps ASCII digits alone: "1 234" becomes "1234", and text without digits becomes empty.
    QString digits;
    for (const QChar c : qAsConst(input)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    input = digits;
}
