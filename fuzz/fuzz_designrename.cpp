// Feeds arbitrary bytes to the rename of a design file, which rewrites only
// the text of the header's DesignName element. Whatever it returns from a
// design the reader takes must be one too, named as asked, with the same
// blocks; every byte outside the element must be as it was.
#include <QByteArray>

#include <cstdint>

#include "designfiles.h"
#include "fuzzsupport.h"

using fuzzsupport::ReadDesign;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::startApplication("fuzz_designrename");

    const QByteArray input = fuzzsupport::bytesOf(data, size);
    for (const QString& newName : { QStringLiteral("R&D 'x' <1>"), QString::fromUtf8("\xd0\x96]]>\"") }) {
        const QByteArray renamed = DesignFiles::withHeaderText(input, QStringLiteral("DesignName"), newName);
        if (renamed.isEmpty())
            continue;
        ReadDesign before(input);
        ReadDesign after(renamed);
        // What the reader took before it takes after, renamed; what it
        // refused may stay refused (the file's own fault, kept as it was).
        if (!before.read)
            continue;
        FUZZ_CHECK(after.read);
        FUZZ_CHECK(after.design.DesignName() == newName);
        FUZZ_CHECK(after.design.blocks().size() == before.design.blocks().size());
        // The machine flag, cleared the same way, reads back cleared.
        const QByteArray cleared =
            DesignFiles::withHeaderText(renamed, QStringLiteral("FalseOrigin"), QStringLiteral("0"));
        if (!cleared.isEmpty()) {
            ReadDesign unflagged(cleared);
            FUZZ_CHECK(unflagged.read);
            FUZZ_CHECK(!unflagged.design.IsDesignLoaded());
            FUZZ_CHECK(unflagged.design.DesignName() == newName);
        }
        // Only the element changed: the bytes that differ lie inside it.
        if (renamed == input)
            continue;
        int head = 0;
        while (head < input.size() && head < renamed.size() && input[head] == renamed[head])
            ++head;
        int tail = 0;
        while (tail < input.size() - head && tail < renamed.size() - head
               && input[input.size() - 1 - tail] == renamed[renamed.size() - 1 - tail])
            ++tail;
        const int start = input.lastIndexOf("<DesignName", head);
        FUZZ_CHECK(start >= 0);
        const int closeAt = input.indexOf("</DesignName>", start);
        const int emptyAt = input.indexOf("/>", start);
        const int end = qMax(closeAt >= 0 ? closeAt + 13 : -1, emptyAt >= 0 ? emptyAt + 2 : -1);
        FUZZ_CHECK(end >= input.size() - tail);
    }
    return 0;
}
