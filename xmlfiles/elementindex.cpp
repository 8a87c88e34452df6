/*
 * Turns the text of one element's children into integers, flags, reals and times. Text goes in
 * through add; the typed getters look a name up and hand the text to the static converters, where
 * unreadable text becomes zero or an invalid time rather than an error. value chooses the getter
 * from a field's kind.
 */
#include "elementindex.h"

#include <cmath>

#include "readallxml.h"

void ElementIndex::add(const QString& tag, const QString& value)
{
    // QHash::insert would replace the earlier value.
    if (!children.contains(tag))
        children.insert(tag, value);
}

int ElementIndex::toInteger(const QString& text) { return text.toInt(nullptr, 10); }

double ElementIndex::toReal(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QTime ElementIndex::toTime(const QString& text)
{
    if (text.isEmpty())
        return QTime();
    // The form the writer uses, read by hand: QTime::fromString asks the
    // system for the time zone on every call, a file read per text block.
    const auto digit = [&text](int at) { return text.at(at) >= QLatin1Char('0') && text.at(at) <= QLatin1Char('9'); };
    // The size is tested first, so the fixed positions stay inside the text.
    if (text.size() == 8 && text.at(2) == QLatin1Char(':') && text.at(5) == QLatin1Char(':') && digit(0) && digit(1)
        && digit(3) && digit(4) && digit(6) && digit(7)) {
        // For "12:34:56", number(3) is 3 * 10 + 4 = 34.
        const auto number = [&text](int at) {
            return (text.at(at).unicode() - '0') * 10 + text.at(at + 1).unicode() - '0';
        };
        const int hours = number(0);
        const int minutes = number(3);
        const int seconds = number(6);
        // "25:00:00" has the right shape but is no valid time.
        return QTime::isValid(hours, minutes, seconds) ? QTime(hours, minutes, seconds) : QTime();
    }
    return QTime::fromString(text, QStringLiteral("hh:mm:ss"));
}

int ElementIndex::integer(const QString& tag) const { return toInteger(text(tag)); }
bool ElementIndex::flag(const QString& tag) const { return integer(tag) != 0; }
double ElementIndex::real(const QString& tag) const { return toReal(text(tag)); }

QTime ElementIndex::time(const QString& tag) const
{
    // Looked up here rather than through text, which gives the same empty string for a missing
    // child as for an empty one.
    const auto found = children.constFind(tag);
    return found == children.constEnd() ? readallxml::clockTime() : toTime(found.value());
}

QTime ElementIndex::parsedTime(const QString& tag) const { return toTime(text(tag)); }

QVariant ElementIndex::value(designfields::Kind kind, const QString& tag) const
{
    switch (kind) {
    case designfields::Kind::Text:
        return text(tag);
    case designfields::Kind::Integer:
        return integer(tag);
    case designfields::Kind::Flag:
        return flag(tag);
    case designfields::Kind::Real:
        return real(tag);
    case designfields::Kind::Time:
        return time(tag);
    case designfields::Kind::ResetTime:
        return parsedTime(tag);
    }
    return QVariant();
}
