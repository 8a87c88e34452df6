#include "elementindex.h"

#include <cmath>

#include "readallxml.h"

void ElementIndex::add(const QString& tag, const QString& value)
{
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
    return text.isEmpty() ? QTime() : QTime::fromString(text, QStringLiteral("hh:mm:ss"));
}

int ElementIndex::integer(const QString& tag) const { return toInteger(text(tag)); }
bool ElementIndex::flag(const QString& tag) const { return integer(tag) != 0; }
double ElementIndex::real(const QString& tag) const { return toReal(text(tag)); }

QTime ElementIndex::time(const QString& tag) const
{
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
