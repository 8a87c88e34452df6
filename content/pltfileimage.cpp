#include "pltfileimage.h"

#include <QDebug>
#include <QStringList>

#include <cmath>

#include "globals.h"

namespace {

bool isAsciiLetter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

// Commands end at ";", and also where a two-letter mnemonic follows the
// numbers of the previous command (";" is optional in plotter text, and files
// with one command per line and no ";" are common).
QStringList splitCommands(const QString& text)
{
    QStringList commands;
    QString current;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(';')) {
            commands << current;
            current.clear();
            continue;
        }
        const bool mnemonicStarts = isAsciiLetter(c) && i + 1 < length && isAsciiLetter(text.at(i + 1))
            && i > 0 && !isAsciiLetter(text.at(i - 1));
        if (mnemonicStarts && !current.trimmed().isEmpty()) {
            commands << current;
            current.clear();
        }
        current += c;
    }
    commands << current;
    return commands;
}

// Values are separated by commas or blanks; a run of separators counts once.
QStringList splitValues(const QString& arguments)
{
    QStringList values;
    int start = -1;
    for (int i = 0; i <= arguments.size(); ++i) {
        const bool separator = i == arguments.size() || arguments.at(i) == QLatin1Char(',') || arguments.at(i).isSpace();
        if (separator && start >= 0) {
            values << arguments.mid(start, i - start);
            start = -1;
        } else if (!separator && start < 0) {
            start = i;
        }
    }
    return values;
}

// Text that is not a usable number reads as 0.
double readNumber(const QString& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || !logoimport::isUsableCoordinate(number))
        return 0.0;
    return number;
}

enum class Pen { Up, Down };
enum class Mode { Absolute, Relative };

// Applies a pen or mode mnemonic; false when it is neither.
bool applyPenMnemonic(const QString& mnemonic, Pen* pen, Mode* mode)
{
    if (mnemonic == QLatin1String("PU"))
        *pen = Pen::Up;
    else if (mnemonic == QLatin1String("PD"))
        *pen = Pen::Down;
    else if (mnemonic == QLatin1String("PA"))
        *mode = Mode::Absolute;
    else if (mnemonic == QLatin1String("PR"))
        *mode = Mode::Relative;
    else
        return false;
    return true;
}

}

QString pltfileimage::pltFilePath(const QString& targetfilename)
{
    if (targetfilename.startsWith(QLatin1Char(':')))
        return QStringLiteral(":/Calbruneth/PLT/") + targetfilename.mid(1);
    return gPLTFolder + targetfilename;
}

QPainterPath pltfileimage::parsePLT(const QByteArray& bytes, const QPointF& insertionPoint)
{
    const int textEnd = bytes.indexOf('\0');
    QString text = QString::fromUtf8(bytes.constData(), textEnd < 0 ? bytes.size() : textEnd);
    // Line breaks of any convention are blanks between numbers.
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }

    QPainterPath path;
    Pen pen = Pen::Up;
    Mode mode = Mode::Absolute;
    QPointF current(0, 0);
    QPointF mirrorOrigin(0, 0);

    const QStringList commands = splitCommands(text);
    for (const QString& rawCommand : commands) {
        const QString command = rawCommand.trimmed();
        if (command.isEmpty())
            continue;
        const QString mnemonic = command.left(2).toUpper();
        QString arguments = command.mid(2);

        if (mnemonic == QLatin1String("SC") && command.size() > 3) {
            const QStringList values = splitValues(arguments);
            if (values.size() >= 2)
                mirrorOrigin = QPointF(readNumber(values.at(0)) / UnitsPerPathUnit,
                                       readNumber(values.at(1)) / UnitsPerPathUnit);
        } else if (applyPenMnemonic(mnemonic, &pen, &mode)) {
            // Glued pairs such as "PDPA" or "PRPU": the second mnemonic also
            // applies and is not a number.
            const QString second = arguments.trimmed().left(2).toUpper();
            if (applyPenMnemonic(second, &pen, &mode))
                arguments = arguments.trimmed().mid(2);
        }

        // Every command's numbers move or draw, whatever its letters.
        const QStringList values = splitValues(arguments);
        for (int i = 0; i + 1 < values.size(); i += 2) {
            double x = readNumber(values.at(i)) / UnitsPerPathUnit;
            double y = readNumber(values.at(i + 1)) / UnitsPerPathUnit;
            if (!mirrorOrigin.isNull()) {
                x = mirrorOrigin.x() - x;
                y = mirrorOrigin.y() - y;
            }
            // A drawing that starts with the pen down starts at the pen's
            // position, not at the path's own origin.
            if (pen == Pen::Down && path.elementCount() == 0)
                path.moveTo(insertionPoint.x() + current.x(), insertionPoint.y() - current.y());
            if (mode == Mode::Relative)
                current += QPointF(x, y);
            else
                current = QPointF(x, y);
            const QPointF target(insertionPoint.x() + current.x(), insertionPoint.y() - current.y());
            if (pen == Pen::Up)
                path.moveTo(target);
            else
                path.lineTo(target);
        }
    }
    return path;
}

QPainterPath pltfileimage::PLTImage(const LogoPlacement& placement, const QByteArray& bytes,
                                    LogoImportStatus* status)
{
    const LogoImportStatus size = logoimport::checkSize(bytes);
    if (size != LogoImportStatus::Ok) {
        if (status)
            *status = size;
        return QPainterPath();
    }
    QPainterPath path = logoimport::removeTrailingMove(parsePLT(bytes, placement.insertionPoint));
    if (path.isEmpty()) {
        qDebug() << "PLT logo draws nothing";
        if (status)
            *status = LogoImportStatus::NothingDrawn;
        return QPainterPath();
    }
    logoimport::placeLogoPathInPlace(path, placement);
    if (status)
        *status = path.isEmpty() ? LogoImportStatus::NotReadable : LogoImportStatus::Ok;
    return path;
}

QPainterPath pltfileimage::PLTFileimage(const LogoPlacement& placement, const QString& targetfilename,
                                        LogoImportStatus* status)
{
    QByteArray bytes;
    const LogoImportStatus readStatus = targetfilename.isEmpty()
        ? LogoImportStatus::FileMissing
        : logoimport::readLogoFile(pltFilePath(targetfilename), &bytes);
    if (readStatus != LogoImportStatus::Ok) {
        if (status)
            *status = readStatus;
        return QPainterPath();
    }
    return PLTImage(placement, bytes, status);
}
