// Feeds arbitrary bytes to the design reader, in memory. Whatever it makes of
// them, writing that design must give a file that reads back, and from then
// on writing and reading are stable. A failed read must leave the design as
// it was.
#include <QByteArray>

#include <cstdint>

#include "createmachinexml.h"
#include "fuzzsupport.h"

using fuzzsupport::ReadDesign;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::startApplication("fuzz_designfile");

    const QByteArray input = fuzzsupport::bytesOf(data, size);
    ReadDesign first;
    first.design.SetDesignName(QStringLiteral("before"));
    if (!readallxml().readdesignbytes(input, &first.design, nullptr, false)) {
        FUZZ_CHECK(first.design.DesignName() == QLatin1String("before") && first.design.blocks().isEmpty());
        return 0;
    }
    const QByteArray firstBytes = createmachinexml().DesignXML(&first.design);

    ReadDesign second(firstBytes);
    FUZZ_CHECK(second.read);
    FUZZ_CHECK(second.design.blocks().size() == first.design.blocks().size());
    const QByteArray secondBytes = createmachinexml().DesignXML(&second.design);

    ReadDesign third(secondBytes);
    FUZZ_CHECK(third.read);
    FUZZ_CHECK(createmachinexml().DesignXML(&third.design) == secondBytes);
    return 0;
}
