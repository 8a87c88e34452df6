#include "elementindex.h"

#include <cmath>

#include "readallxml.h"

ElementIndex::ElementIndex(const QDomElement& parent)
{
    for (QDomElement child = parent.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (!children.contains(name))
            children.insert(name, child);
    }
}

QString ElementIndex::elementText(const QDomElement& element)
{
    const QDomNode child = element.firstChild();
    return child.isText() ? child.nodeValue() : QString();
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

QString ElementIndex::text(const QString& tag) const { return elementText(element(tag)); }
int ElementIndex::integer(const QString& tag) const { return toInteger(text(tag)); }
bool ElementIndex::flag(const QString& tag) const { return integer(tag) != 0; }
double ElementIndex::real(const QString& tag) const { return toReal(text(tag)); }

QTime ElementIndex::time(const QString& tag) const
{
    const QDomElement found = element(tag);
    return found.isNull() ? readallxml::clockTime() : toTime(elementText(found));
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
