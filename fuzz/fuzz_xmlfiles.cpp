// Feeds arbitrary bytes to the machine-file reader or one of the four
// preference readers. Whatever a reader makes of the bytes, writing that object must give
// a file that reads back, and from then on writing and reading are stable.
#include <QByteArray>
#include <QMetaObject>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "createmachinexml.h"
#include "fuzzsupport.h"
#include "machinetype.h"
#include "readallxml.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"

namespace {

template <class T>
QByteArray body(const char* builder, T* object)
{
    createmachinexml writer;
    static const QByteArray typeName = QByteArray(T::staticMetaObject.className()) + '*';
    QByteArray bytes;
    FUZZ_CHECK(QMetaObject::invokeMethod(&writer, builder, Qt::DirectConnection, Q_RETURN_ARG(QByteArray, bytes),
                                         QArgument<T*>(typeName.constData(), object)));
    return bytes;
}

template <>
QByteArray body<machinetype>(const char*, machinetype* object)
{
    return createmachinexml().createMachinePropXML(object);
}

// Reads bytes, writes the result, reads that back (it must parse), and checks
// that a further write and read changes nothing.
template <class T>
void roundTrip(const QByteArray& input, const char* builder, T* (readallxml::*read)(const QByteArray&))
{
    readallxml reader;
    std::unique_ptr<T> first((reader.*read)(input));
    FUZZ_CHECK(first != nullptr);
    const QByteArray firstBytes = body(builder, first.get());

    bool loaded = false;
    readallxml().readxmlbytes(firstBytes, &loaded);
    FUZZ_CHECK(loaded);

    std::unique_ptr<T> second((reader.*read)(firstBytes));
    const QByteArray secondBytes = body(builder, second.get());
    std::unique_ptr<T> third((reader.*read)(secondBytes));
    FUZZ_CHECK(body(builder, third.get()) == secondBytes);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::quietReaders();

    // The first byte picks the kind of file, the rest is its content.
    if (size == 0)
        return 0;
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    switch (data[0] % 5) {
    case 0:
        roundTrip<machinetype>(input, "createMachinePropXML", &readallxml::readmachinebytes);
        break;
    case 1:
        roundTrip<softwaredefaults>(input, "SoftPrefXML", &readallxml::readsoftwarebytes);
        break;
    case 2:
        roundTrip<standardblock>(input, "BlockPrefXML", &readallxml::readblockprefbytes);
        break;
    case 3:
        roundTrip<standarddesign>(input, "DesignPrefXML", &readallxml::readdsgprefbytes);
        break;
    default:
        roundTrip<standardmach>(input, "MachPrefXML", &readallxml::readmachprefbytes);
        break;
    }
    return 0;
}
