// The four preference bodies and their file writers.
#include "createmachinexml.h"

#include "preferencefields.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"

namespace {

using preferencefields::Field;
using preferencefields::Form;

// Adds elements to root row by row in table order, so moving a row moves its element in the file.
// One template serves four unrelated classes because a row holds a pointer to a member of T,
// applied to object with .*, and the form says which pointer type to take out. Form and member
// type therefore have to agree: Flag needs a bool member, Port a quint16, both real forms a
// double.
template <class T>
void writeFields(createmachinexml& writer, QDomDocument& doc, QDomElement& root, const T& object,
                 const QVector<Field<T>>& fields)
{
    for (const Field<T>& field : fields) {
        const QString tag = QString::fromLatin1(field.tag);
        QString value;
        switch (field.form) {
        case Form::Text:
            value = object.*std::get<QString T::*>(field.member);
            break;
        case Form::Integer:
            value = QString::number(object.*std::get<int T::*>(field.member));
            break;
        case Form::Flag:
            value = createmachinexml::boolText(object.*std::get<bool T::*>(field.member));
            break;
        // Real4 and Real2 differ only in the 4 or 2 handed to realText.
        case Form::Real4:
            value = createmachinexml::realText(object.*std::get<double T::*>(field.member), 4);
            break;
        case Form::Real2:
            value = createmachinexml::realText(object.*std::get<double T::*>(field.member), 2);
            break;
        // The int member converts to double in the call, so a whole number is written in the same
        // style as a Real2 value.
        case Form::IntAsReal2:
            value = createmachinexml::realText(object.*std::get<int T::*>(field.member), 2);
            break;
        case Form::Time:
            value = createmachinexml::timeText(object.*std::get<QTime T::*>(field.member));
            break;
        case Form::Port:
            value = QString::number(object.*std::get<quint16 T::*>(field.member));
            break;
        // A row tagged Item with listCount 3 gives Item0, Item1 and Item2; entries past the fixed
        // count are not written.
        case Form::TextList: {
            // Always the file's fixed count: a shorter list gives empty
            // entries rather than reading past its end.
            const QStringList& entries = object.*std::get<QStringList T::*>(field.member);
            for (int i = 0; i < field.listCount; ++i)
                writer.addtextelement(doc, root, tag + QString::number(i), entries.value(i));
            // Goes on with the next row, since the numbered elements are already written. A break
            // would add one more element with the bare tag and an empty value.
            continue;
        }
        }
        writer.addtextelement(doc, root, tag, value);
    }
}

}

// Returns the body as bytes, which CreateSoftPrefXML hands to saveFile. The pointer is
// dereferenced at once, so it must not be null; the same holds for the other three bodies.
QByteArray createmachinexml::SoftPrefXML(softwaredefaults* mysoft)
{
    QDomDocument doc;
    QDomElement root = startDocument(doc, rootName(mysoft->name, QStringLiteral("Soft_Preferences")));
    writeFields(*this, doc, root, *mysoft, preferencefields::softwareFields());
    return serialise(doc);
}

QByteArray createmachinexml::BlockPrefXML(standardblock* myblock)
{
    QDomDocument doc;
    QDomElement root = startDocument(doc, rootName(myblock->name, QStringLiteral("Block_Preferences")));
    writeFields(*this, doc, root, *myblock, preferencefields::blockFields());
    return serialise(doc);
}

QByteArray createmachinexml::DesignPrefXML(standarddesign* mydesign)
{
    QDomDocument doc;
    QDomElement root = startDocument(doc, rootName(mydesign->name, QStringLiteral("Design_Preferences")));
    writeFields(*this, doc, root, *mydesign, preferencefields::designFields());
    return serialise(doc);
}

QByteArray createmachinexml::MachPrefXML(standardmach* mymach)
{
    QDomDocument doc;
    QDomElement root = startDocument(doc, rootName(mymach->name, QStringLiteral("Mach_Preferences")));
    writeFields(*this, doc, root, *mymach, preferencefields::machineFields());
    return serialise(doc);
}

bool createmachinexml::CreateSoftPrefXML(softwaredefaults* mysoft)
{
    // The software preferences hold the advanced-mode password.
    return saveFile(preferenceFilePath(mysoft->name), SoftPrefXML(mysoft), true);
}

bool createmachinexml::CreateBlockPrefXML(standardblock* myblock)
{
    return saveFile(preferenceFilePath(myblock->name), BlockPrefXML(myblock), true);
}

bool createmachinexml::CreateDesignPrefXML(standarddesign* mydesign)
{
    return saveFile(preferenceFilePath(mydesign->name), DesignPrefXML(mydesign), true);
}

bool createmachinexml::CreateMachPrefXML(standardmach* mymach)
{
    // Unlike the other three writers, this one passes no third argument to saveFile.
    return saveFile(preferenceFilePath(mymach->name), MachPrefXML(mymach));
}
