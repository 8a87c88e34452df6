// Glyph definitions of a text in a font the machine does not hold.
#include "designstreamwriter.h"

#include <QVector>

#include <cmath>
#include <memory>

#include "designstreamlayout.h"
#include "machinecommands.h"
#include "streamrefusal.h"
#include "textlayout.h"
#include "textpathitem.h"

namespace {

using Layout = DesignStreamLayout;

// The machine scales glyphs drawn at this height.
constexpr double GlyphDefinitionHeight = 25.0;

// The codes the machine fills in itself: their characters need no glyph.
const char* const MachineCodes[] = { "@C@", "@D@", "@M@", "@Y@", "@h@", "@m@", "@s@", "@E@" };

// Removes every occurrence of each code, matching case, so @M@ and @m@ are separate entries.
// "LOT@D@7" leaves "LOT7".
QString glyphTextOf(const QString& command)
{
    QString text = command;
    for (const char* code : MachineCodes)
        text.remove(QLatin1String(code));
    return text;
}

}

// Builds a count byte, an index of width and offset per glyph, then the points. The old bytes are
// cleared first, so a refused text ends with none.
void DesignStreamWriter::MaketheFontBytestoSend(textpathitem* block)
{
    if (!block)
        return;
    block->SetCurveMarkBytes(QByteArray());
    // UCS-4 makes a character outside the basic plane count once, not as two surrogates. Repeated
    // characters each keep their own glyph.
    const QVector<uint> characters = glyphTextOf(block->CommandString()).toUcs4();
    if (characters.size() > 0xFF) {
        refusal.refuse(
            tr("its text has %1 characters that need glyphs; the machine takes at most 255.").arg(characters.size()));
        return;
    }
    // The ten digits follow the text's own characters, even if it already has some; the reader
    // expects them after the counted glyphs.
    QVector<uint> glyphOrder = characters;
    for (uint digit = '0'; digit <= '9'; ++digit)
        glyphOrder.append(digit);

    // A scratch block takes the glyph height and single characters, leaving the real block's own
    // values alone.
    std::unique_ptr<textpathitem> sample(new textpathitem());
    sample->SetTypeofFont(block->TypeOfFont());
    sample->SetFontFile(block->FontFileName());
    sample->SetFontHeight(GlyphDefinitionHeight);

    // Offsets start behind the whole index, so its size is needed before the first glyph. "AB"
    // gives 12 entries of 3 bytes: the first glyph is at 36, and if it takes 8 bytes the second is
    // at 44.
    const int indexSize = Layout::GlyphIndexEntrySize * glyphOrder.size();
    QByteArray index;
    QByteArray points;
    bool anyDrawn = false;
    for (uint character : qAsConst(glyphOrder)) {
        sample->SetMarkingString(QString::fromUcs4(&character, 1));
        const QPainterPath glyph = layout.AddFontText(sample.get(), QPointF(0, 0), 0);
        anyDrawn = anyDrawn || glyph.elementCount() > 0;
        // An earlier block may have left a reason already, so a changed reason is what tells that
        // this glyph was refused.
        const QString before = refusal.reason();
        const QByteArray bytes = MakeBytesfromPathfontdef(glyph, block->isDotMarking());
        if (refusal.reason() != before)
            return;
        // A tenth of the drawn width, rounded half up: 124 gives 12, 125 gives 13.
        const double width = std::floor(glyph.boundingRect().width() / 10.0 + 0.5);
        const long long offset = indexSize + points.size();
        if (width > 0xFF || offset > 0xFFFF) {
            refusal.refuse(tr("its glyphs are too large for the machine."));
            return;
        }
        index.append(char(int(width)));
        index += MachineCommands::make_point(int(offset));
        points += bytes;
    }
    // Not even a digit: the font could not be read, and the machine would
    // mark nothing.
    if (!anyDrawn) {
        refusal.refuse(tr("its font \"%1\" draws no character.").arg(block->FontFileName()));
        return;
    }
    QByteArray definitions;
    // Counts the text's characters without the digits: 2 for "AB", though 12 glyphs follow.
    definitions.append(char(characters.size()));
    definitions += index;
    definitions += points;
    // The loop checks where each glyph starts, not where the last one ends; the record's glyph
    // length field has 16 bits.
    if (definitions.size() > 0xFFFF) {
        refusal.refuse(tr("its glyphs are too large for the machine."));
        return;
    }
    block->SetCurveMarkBytes(definitions);
}
