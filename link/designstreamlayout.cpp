/*
 * Converts text and angles to the form the design stream's fields take, and field bytes back to
 * text. latin1Text does the character conversion for both latin1Field and codePair, and
 * angleTenths builds on normalisedAngle. Nothing here keeps state.
 */
#include "designstreamlayout.h"

#include <QVector>

#include <cmath>

#include "machinecommands.h"

QByteArray DesignStreamLayout::latin1Text(const QString& text, int characters)
{
    // Whole code points are counted, so a character stored as a surrogate pair becomes one "?" and
    // not two.
    const QVector<uint> codePoints = text.toUcs4();
    QByteArray bytes;
    bytes.reserve(qMin(characters, codePoints.size()));
    for (int i = 0; i < codePoints.size() && i < characters; ++i) {
        const uint c = codePoints.at(i);
        bytes.append(c <= 0xFF ? char(c) : '?');
    }
    return bytes;
}

QByteArray DesignStreamLayout::latin1Field(const QString& text, int width)
{
    QByteArray bytes = latin1Text(text, width);
    // latin1Text has already cut the text, so only padding is left: "AB" at width 4 gains two
    // spaces.
    if (bytes.size() < width)
        bytes.append(QByteArray(width - bytes.size(), ' '));
    return bytes;
}

QByteArray DesignStreamLayout::codePair(const QString& code, bool firstAndLast)
{
    const QByteArray characters = latin1Text(code, code.size());
    if (characters.isEmpty())
        return QByteArray(2, ' ');
    if (characters.size() == 1)
        return QByteArray(1, ' ') + characters;
    QByteArray pair;
    pair.append(characters.at(0));
    // "ABC" gives "AC" with firstAndLast and "AB" without.
    pair.append(firstAndLast ? characters.at(characters.size() - 1) : characters.at(1));
    return pair;
}

QString DesignStreamLayout::fieldText(const QByteArray& field)
{
    const int zero = field.indexOf('\0');
    return QString::fromLatin1(zero < 0 ? field : field.left(zero)).trimmed();
}

double DesignStreamLayout::normalisedAngle(double degrees)
{
    if (!std::isfinite(degrees))
        return 0.0;
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    double angle = std::fmod(degrees, 360.0);
    if (angle < 0.0)
        angle += 360.0;
    // -1e-15 + 360 rounds to 360 itself.
    if (angle >= 360.0)
        angle = 0.0;
    return angle;
}

int DesignStreamLayout::angleTenths(double degrees)
{
    constexpr int TenthsPerTurn = 3600;
    const int tenths = MachineCommands::tenths(normalisedAngle(degrees)) % TenthsPerTurn;
    return tenths < 0 ? tenths + TenthsPerTurn : tenths;
}
