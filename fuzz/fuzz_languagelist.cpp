// Feeds arbitrary bytes to the language-list reader as a "LanguageList.csv"
// a user may have edited. Rows must come out numbered after the header, in
// order, each within the lines of the text and with its four fields.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

#include "fuzzsupport.h"
#include "languageselection.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::silenceLog();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QList<LanguageRow> rows = parseLanguageList(bytes);
    const int nul = bytes.indexOf('\0');
    const QByteArray text = nul >= 0 ? bytes.left(nul) : bytes;
    const int lines = text.count('\n') + 1;
    int previous = 0;
    for (const LanguageRow& row : rows) {
        FUZZ_CHECK(row.row > previous && row.row < lines);
        previous = row.row;
        FUZZ_CHECK(!row.name.contains(QLatin1Char(',')) && !row.translationFile.contains(QLatin1Char(',')));
        FUZZ_CHECK(!row.name.contains(QLatin1Char('\n')) && !row.region.contains(QLatin1Char('\n')));
    }
    return 0;
}
