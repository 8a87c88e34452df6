#ifndef ELEMENTINDEX_H
#define ELEMENTINDEX_H

#include <QHash>
#include <QString>
#include <QTime>
#include <QVariant>

#include "designfields.h"

// The values of the direct child elements of one element, by name (the
// first of a name wins), with the value kinds of the XML readers. A design
// file's header is read from the root's own children and a block's values
// from the block's own children, so a value of one never stands in for a
// missing value of the other. Looking every name up once keeps reading
// linear in the size of the file.
class ElementIndex
{
public:
    // A child's value: the text of its first node, or a null string when
    // that is no text (or the child is empty). A later child of the same
    // name is passed over.
    void add(const QString& tag, const QString& value);
    void clear() { children.clear(); }

    bool contains(const QString& tag) const { return children.contains(tag); }
    // "" when missing, empty or not text.
    QString text(const QString& tag) const { return children.value(tag); }
    int integer(const QString& tag) const; // 0 unless a whole decimal number
    bool flag(const QString& tag) const;   // a non-zero integer
    double real(const QString& tag) const; // double; 0.0 for no number, "nan" or "inf"
    // Empty gives no time, missing the reader clock's time.
    QTime time(const QString& tag) const;
    // Empty or missing give no time.
    QTime parsedTime(const QString& tag) const;
    QVariant value(designfields::Kind kind, const QString& tag) const;

    // The same conversions for any text.
    static int toInteger(const QString& text);
    static double toReal(const QString& text);
    static QTime toTime(const QString& text);

private:
    QHash<QString, QString> children;
};

#endif
