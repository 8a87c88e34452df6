// Feeds arbitrary bytes, read as one line of a CSV file, to a design whose
// text blocks take columns 0 to 7. Each block must end with either its old
// text (its field is missing or blank) or exactly its field.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "designobj.h"
#include "fuzzsupport.h"
#include "nongraphicentity.h"
#include "textpathitem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::silenceLog();

    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QString oldText = QStringLiteral("old");

    designobj design;
    std::vector<std::unique_ptr<textpathitem>> texts;
    nongraphicentity other;
    other.SetTypeofBlock(CommonFunctions::SerialOutput);
    design.AddBlocktoList(&other);
    for (int column = 0; column < 8; ++column) {
        texts.emplace_back(new textpathitem);
        texts.back()->SetTypeofBlock(CommonFunctions::Text);
        texts.back()->SetCommandString(oldText);
        texts.back()->SetCSVColumnNo(column);
        design.AddBlocktoList(texts.back().get());
    }
    int refreshes = 0;
    QObject::connect(&design, &designobj::refreshalltextblocks, [&refreshes] { ++refreshes; });

    design.AssignCSVValues(line);
    FUZZ_CHECK(refreshes == 1);

    const QStringList fields = line.split(QLatin1Char(','));
    for (int column = 0; column < 8; ++column) {
        const QString text = texts.at(column)->CommandString();
        const bool hasField = column >= 1 && column <= fields.size() && !fields.at(column - 1).trimmed().isEmpty();
        FUZZ_CHECK(text == (hasField ? fields.at(column - 1) : oldText));
    }
    return 0;
}
