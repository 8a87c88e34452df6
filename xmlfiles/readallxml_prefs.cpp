// The four preference readers.
#include "readallxml.h"

#include <QDebug>

#include "createmachinexml.h"
#include "preferencefields.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"
#include "xmlfileslog.h"

namespace {

using preferencefields::Field;
using preferencefields::Form;

// A real stored into an int field, truncated toward zero; out of the int
// range it counts as missing.
int truncatedToInt(double value)
{
    // Written as a negated range test so that NaN, which fails both comparisons, also gives 0. The
    // bounds lie one outside the int range because the fraction is cut off: 2147483647.9 still
    // fits as 2147483647, while 2147483648.0 would make the cast undefined.
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return 0;
    return static_cast<int>(value);
}

// Fills the object from a table: each entry names a tag, a form and a member pointer. The form
// picks the pointer type that std::get asks for, so an entry's form and member must agree. Every
// entry is assigned, so a missing element overwrites the constructor's default with the empty
// value of its kind.
template <class T>
void readFields(const QDomElement& element, T& object, const QVector<Field<T>>& fields)
{
    // The tree is walked once here; each field is then a hash look-up.
    const readallxml::TagIndex root(element);
    for (const Field<T>& field : fields) {
        const QString tag = QString::fromLatin1(field.tag);
        switch (field.form) {
        case Form::Text:
            object.*std::get<QString T::*>(field.member) = readallxml::readtagstring(root, tag);
            break;
        case Form::Integer:
            object.*std::get<int T::*>(field.member) = readallxml::readtagint(root, tag);
            break;
        case Form::Flag:
            // Any non-zero number counts as true; a missing element reads as 0 and so gives false.
            object.*std::get<bool T::*>(field.member) = readallxml::readtagint(root, tag) != 0;
            break;
        case Form::Real4:
        case Form::Real2:
            object.*std::get<double T::*>(field.member) = readallxml::readtagfloat(root, tag);
            break;
        case Form::IntAsReal2:
            // The stored text is a real although the member is an int: "12.75" becomes 12.
            object.*std::get<int T::*>(field.member) = truncatedToInt(readallxml::readtagfloat(root, tag));
            break;
        case Form::Time:
            object.*std::get<QTime T::*>(field.member) = readallxml::readtagtime(root, tag);
            break;
        case Form::Port:
            object.*std::get<quint16 T::*>(field.member) = static_cast<quint16>(readallxml::readtagint(root, tag));
            break;
        case Form::TextList: {
            QStringList& entries = object.*std::get<QStringList T::*>(field.member);
            // Pads the list first so that the indexed writes below stay in range. With a listCount
            // of 3 an empty list grows to three strings, then takes the tags ending in 0, 1 and 2.
            // Entries beyond listCount keep their values.
            while (entries.size() < field.listCount)
                entries << QString();
            for (int i = 0; i < field.listCount; ++i)
                entries[i] = readallxml::readtagstring(root, tag + QString::number(i));
            break;
        }
        }
    }
}

// The object is made before parsing, so a failed parse can return it with its defaults untouched.
// The table's type settles T, and with it the class created. The root element belongs to the
// reader's document, so the fields must be read before the reader loads anything else.
template <class T>
T* readPreferenceBytes(readallxml& reader, const QByteArray& bytes, const QVector<Field<T>>& fields)
{
    T* object = new T;
    bool loaded = false;
    const QDomElement root = reader.readxmlbytes(bytes, &loaded);
    if (!loaded) {
        qCDebug(lcXmlFiles).noquote() << "Using the default" << object->name
                                      << "in place of a file that does not parse";
        return object;
    }
    readFields(root, *object, fields);
    return object;
}

}

softwaredefaults* readallxml::readsoftwarebytes(const QByteArray& bytes)
{
    return readPreferenceBytes(*this, bytes, preferencefields::softwareFields());
}

standardblock* readallxml::readblockprefbytes(const QByteArray& bytes)
{
    return readPreferenceBytes(*this, bytes, preferencefields::blockFields());
}

standarddesign* readallxml::readdsgprefbytes(const QByteArray& bytes)
{
    return readPreferenceBytes(*this, bytes, preferencefields::designFields());
}

standardmach* readallxml::readmachprefbytes(const QByteArray& bytes)
{
    return readPreferenceBytes(*this, bytes, preferencefields::machineFields());
}

softwaredefaults* readallxml::readsoftwarexml()
{
    // A temporary object is built just for its name, which keeps the file name tied to the one the
    // constructor sets.
    const QString path = createmachinexml::preferenceFilePath(softwaredefaults().name);
    QByteArray bytes;
    // Bytes that cannot be loaded end in defaults here; bytes that load but do not parse get
    // theirs in readPreferenceBytes.
    if (!loadFileBytes(path, &bytes, BoundedFile::PreferenceLimit)) {
        logDefaults("software preferences", path);
        return new softwaredefaults;
    }
    return readsoftwarebytes(bytes);
}

standardblock* readallxml::readblockprefxml()
{
    const QString path = createmachinexml::preferenceFilePath(standardblock().name);
    QByteArray bytes;
    if (!loadFileBytes(path, &bytes, BoundedFile::PreferenceLimit)) {
        logDefaults("block preferences", path);
        return new standardblock;
    }
    return readblockprefbytes(bytes);
}

standarddesign* readallxml::readdsgprefxml()
{
    const QString path = createmachinexml::preferenceFilePath(standarddesign().name);
    QByteArray bytes;
    if (!loadFileBytes(path, &bytes, BoundedFile::PreferenceLimit)) {
        logDefaults("design preferences", path);
        return new standarddesign;
    }
    return readdsgprefbytes(bytes);
}

standardmach* readallxml::readmachprefxml()
{
    const QString path = createmachinexml::preferenceFilePath(standardmach().name);
    QByteArray bytes;
    if (!loadFileBytes(path, &bytes, BoundedFile::PreferenceLimit)) {
        logDefaults("machine preferences", path);
        return new standardmach;
    }
    return readmachprefbytes(bytes);
}
