#ifndef ELEMENTINDEX_H
#define ELEMENTINDEX_H

#include <QDomElement>
#include <QHash>
#include <QString>
#include <QTime>
#include <QVariant>

#include "designfields.h"

// The direct child elements of one element, by name (the first of a name
// wins), with the value kinds of the XML readers. A design file's header is
// read from the root's own children and a block's values from the block's
// own children, so a value of one never stands in for a missing value of
// the other. Looking every name up once keeps reading linear in the size of
// the file.
class ElementIndex
{
public:
    explicit ElementIndex(const QDomElement& parent);

    QDomElement element(const QString& tag) const { return children.value(tag); }
    // The first child node's text; "" when missing, empty or not text.
    QString text(const QString& tag) const;
    int integer(const QString& tag) const;       // 0 unless a whole decimal number
    bool flag(const QString& tag) const;         // a non-zero integer
    double real(const QString& tag) const;       // double; 0.0 for no number, "nan" or "inf"
    // Empty gives no time, missing the reader clock's time.
    QTime time(const QString& tag) const;
    // Empty or missing give no time.
    QTime parsedTime(const QString& tag) const;
    QVariant value(designfields::Kind kind, const QString& tag) const;

    // The same conversions for the text of any element.
    static QString elementText(const QDomElement& element);
    static int toInteger(const QString& text);
    static double toReal(const QString& text);
    static QTime toTime(const QString& text);

private:
    QHash<QString, QDomElement> children;
};

#endif
