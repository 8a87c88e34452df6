#ifndef PREFERENCEFIELDS_H
#define PREFERENCEFIELDS_H

#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>

#include <variant>

class softwaredefaults;
class standardblock;
class standarddesign;
class standardmach;

// One row per value of a preference file: its element name, how its text is
// written and read, and the field it carries. The writer and the reader both
// walk these tables, so the two cannot drift apart; the row order is the
// element order of the file.
namespace preferencefields {

enum class Form {
    Text,       // the text unchanged
    Integer,    // decimal
    Flag,       // "1" / "0"; any non-zero integer reads as true
    Real4,      // fixed-point, 4 decimals
    Real2,      // fixed-point, 2 decimals
    IntAsReal2, // an int field written with 2 decimals, read back truncated toward zero
    Time,       // "HH:mm:ss", empty for no time
    Port,       // unsigned 16-bit, written decimal, read keeping the low 16 bits
    TextList    // one element per entry, named prefix + index
};

template <class T>
struct Field
{
    using Member =
        std::variant<QString T::*, int T::*, bool T::*, double T::*, QTime T::*, quint16 T::*, QStringList T::*>;
    const char* tag;
    Form form;
    Member member;
    int listCount = 0; // TextList only: the fixed number of entries in the file
};

const QVector<Field<standardblock>>& blockFields();
const QVector<Field<standarddesign>>& designFields();
const QVector<Field<standardmach>>& machineFields();
const QVector<Field<softwaredefaults>>& softwareFields();

}

#endif
