#ifndef DESIGNFIELDS_H
#define DESIGNFIELDS_H

#include <QString>
#include <QVariant>
#include <QVector>

class designobj;
class textpathitem;

// The value elements of the design file's header and of its text blocks:
// element name, value kind and the getter/setter pair behind it. The writer
// walks these rows in file order and the reader reads each row by name, so
// the two cannot drift apart.
namespace designfields {

enum class Kind {
    Text,     // the text unchanged
    Integer,  // decimal
    Flag,     // "1" / "0"; any non-zero integer reads as true
    Real,     // fixed-point with 4 decimals, read back as a double
    Time,     // "HH:mm:ss"; empty for no time; a missing element reads as the clock's time
    ResetTime // written like Time; a missing element reads as no time
};

template <class T>
struct Field
{
    const char* tag;
    Kind kind;
    QVariant (*get)(T&);
    // Null for rows the generic reader leaves alone: the block type and list
    // name (read first, by the common block code) and the text block's
    // marking string (rebuilt from the command string).
    void (*set)(T&, const QVariant&);
};

// A code table: elements word + index (0 to count - 1, decimal, no padding).
template <class T>
struct CodeTable
{
    const char* word;
    int count;
    QString (*get)(T&, int);
    void (*set)(T&, int, const QString&);
};

const QVector<Field<designobj>>& headerFields();
const QVector<CodeTable<designobj>>& headerCodeTables();
const QVector<Field<textpathitem>>& textBlockFields();
const QVector<CodeTable<textpathitem>>& textBlockCodeTables();

// The written form of a value of that kind.
QString valueText(Kind kind, const QVariant& value);

}

#endif
