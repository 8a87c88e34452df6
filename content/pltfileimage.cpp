#include "pltfileimage.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "commonfunctions.h"
#include "contentlog.h"
#include "dxfarcsplit.h"
#include "globals.h"
#include "hpglencoded.h"

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

constexpr char Escape = '\x1b';
// Sixteen million path elements are some 400 MB; a logo far beyond any
// marking job.
constexpr int MaximumPathElements = 16 * 1024 * 1024;
// The label terminator a plotter starts with (ETX).
constexpr char DefaultTerminator = '\x03';

// One command: its two letters (upper case) and its parameter bytes.
struct Command
{
    char mnemonic[2] = { 0, 0 };
    const char* begin = nullptr;
    const char* end = nullptr;

    bool is(const char* name) const { return mnemonic[0] == name[0] && mnemonic[1] == name[1]; }
};

// Splits plotter text into commands as a plotter reads it. A mnemonic is
// two letters at the start of a command (after a byte that is not a
// letter, so the letters of "nan" or the second pair of "PDPA" stay with
// their command). A command's parameters end at ";" or where the next
// mnemonic starts (";" is optional in plotter text, and files with one
// command per line and no ";" are common). Label and comment text is not
// made of parameters: LB, BL and WD text runs to the label terminator (ETX,
// or the one DT sets), CO takes a quoted string, SM one symbol character
// and PE's encoded polylines run to ";". Escape sequences of the printer
// languages around plotter text are skipped.
class CommandReader
{
public:
    CommandReader(const char* begin, const char* end)
        : m_begin(begin)
        , m_next(begin)
        , m_end(end)
    {
    }

    bool next(Command* command)
    {
        while (m_next < m_end) {
            if (*m_next == Escape) {
                skipEscape();
                continue;
            }
            if (mnemonicAt(m_next))
                break;
            ++m_next;
        }
        if (m_next >= m_end)
            return false;
        command->mnemonic[0] = upper(m_next[0]);
        command->mnemonic[1] = upper(m_next[1]);
        m_next += 2;
        command->begin = m_next;
        if (command->is("LB") || command->is("BL") || command->is("WD")) {
            m_next = find(m_terminator);
            command->end = m_next;
            if (m_next < m_end)
                ++m_next;
            return true;
        }
        if (command->is("DT")) {
            // "DT;" or DT alone restores ETX; the byte after DT is the new
            // terminator otherwise (its mode parameter follows).
            if (m_next < m_end && *m_next != ';' && *m_next != '\0') {
                m_terminator = *m_next;
                ++m_next;
            } else {
                m_terminator = DefaultTerminator;
            }
        } else if (command->is("CO")) {
            while (m_next < m_end && (*m_next == ' ' || *m_next == '\t' || *m_next == '\r' || *m_next == '\n'))
                ++m_next;
            if (m_next < m_end && *m_next == '"') {
                m_next = find('"', m_next + 1);
                if (m_next < m_end)
                    ++m_next;
            } else {
                m_next = find(';');
            }
            command->begin = m_next;
        } else if (command->is("SM")) {
            if (m_next < m_end && *m_next != ';')
                ++m_next;
            command->begin = m_next;
        } else if (command->is("PE")) {
            m_next = find(';');
            command->end = m_next;
            return true;
        }
        while (m_next < m_end && *m_next != ';' && *m_next != Escape && !mnemonicAt(m_next))
            ++m_next;
        command->end = m_next;
        return true;
    }

private:
    bool mnemonicAt(const char* p) const
    {
        return p + 1 < m_end && isLetter(p[0]) && isLetter(p[1]) && (p == m_begin || !isLetter(p[-1]));
    }

    const char* find(char c, const char* from = nullptr) const
    {
        const char* start = from ? from : m_next;
        const void* found = std::memchr(start, c, size_t(m_end - start));
        return found ? static_cast<const char*>(found) : m_end;
    }

    // ESC E, ESC % -1 B and the like (a final capital letter), and the
    // device controls ESC . x with their numbers up to ":".
    void skipEscape()
    {
        ++m_next;
        if (m_next >= m_end)
            return;
        if (*m_next == '.') {
            m_next += m_end - m_next >= 2 ? 2 : m_end - m_next;
            while (m_next < m_end && ((*m_next >= '0' && *m_next <= '9') || *m_next == ';'))
                ++m_next;
            if (m_next < m_end && *m_next == ':')
                ++m_next;
            return;
        }
        if (isLetter(*m_next)) {
            ++m_next;
            return;
        }
        for (int i = 0; m_next < m_end && i < 32; ++i, ++m_next) {
            if (*m_next >= 'A' && *m_next <= 'Z') {
                ++m_next;
                return;
            }
        }
    }

    const char* m_begin;
    const char* m_next;
    const char* m_end;
    char m_terminator = DefaultTerminator;
};

// Values are separated by commas or blanks; a run of separators counts once.
QList<QByteArray> splitValues(const char* begin, const char* end)
{
    QList<QByteArray> values;
    const char* start = nullptr;
    for (const char* p = begin; p <= end; ++p) {
        const bool separator = p == end || *p == ',' || *p == ' ' || *p == '\t' || *p == '\r' || *p == '\n';
        if (separator && start) {
            values << QByteArray(start, int(p - start));
            start = nullptr;
        } else if (!separator && !start) {
            start = p;
        }
    }
    return values;
}

// Text that is not a usable number reads as 0.
double readNumber(const QByteArray& value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || !logoimport::isUsableCoordinate(number))
        return 0.0;
    return number;
}

enum class Pen { Up, Down };
enum class Mode { Absolute, Relative };

// The plotter's pen over the path it draws. Coordinates are plotter units
// divided by UnitsPerPathUnit, y up; the path's y points down.
class Plotter
{
public:
    explicit Plotter(const QPointF& insertion)
        : m_insertion(insertion)
    {
    }

    QPainterPath& path() { return m_path; }
    Pen pen() const { return m_pen; }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }

    void setMirrorOrigin(const QPointF& origin) { m_mirrorOrigin = origin; }

    void setPen(Pen pen)
    {
        if (pen == Pen::Up)
            markDot();
        else if (m_pen == Pen::Up)
            m_lowered = true;
        m_pen = pen;
    }

    // A pair of values as the plotter takes them: scaled, mirrored through
    // SC's origin, and added to the pen's position in relative mode.
    QPointF target(double x, double y, bool relative) const
    {
        x /= pltfileimage::UnitsPerPathUnit;
        y /= pltfileimage::UnitsPerPathUnit;
        if (!m_mirrorOrigin.isNull()) {
            x = m_mirrorOrigin.x() - x;
            y = m_mirrorOrigin.y() - y;
        }
        return relative ? m_current + QPointF(x, y) : QPointF(x, y);
    }

    // Moves or draws to a point, as the pen is.
    void penTo(const QPointF& next)
    {
        if (m_pen == Pen::Up) {
            m_path.moveTo(map(next));
            m_current = next;
            return;
        }
        startAtPen();
        if (next == m_current)
            return;
        m_path.lineTo(map(next));
        m_current = next;
        m_lowered = false;
    }

    // An arc about centre from the pen's position through sweep degrees,
    // counter-clockwise for a positive sweep (y up); the pen ends at its end.
    void arc(const QPointF& centre, double sweepDegrees)
    {
        const QPointF from = m_current - centre;
        const double radius = std::hypot(from.x(), from.y());
        if (!std::isfinite(sweepDegrees) || !(radius > 0) || sweepDegrees == 0)
            return;
        const double sweep = std::max(-360.0, std::min(360.0, sweepDegrees)) * M_PI / 180.0;
        const QPointF end = centre + std::cos(sweep) * from + std::sin(sweep) * QPointF(-from.y(), from.x());
        if (m_pen == Pen::Up) {
            penTo(std::fabs(std::fabs(sweep) - 2 * M_PI) < 1e-10 ? m_current : end);
            return;
        }
        startAtPen();
        drawArc(centre, from, sweep, radius);
        m_current = std::fabs(std::fabs(sweep) - 2 * M_PI) < 1e-10 ? m_current : end;
        m_lowered = false;
    }

    // A circle about the pen's position, drawn whatever the pen (from angle
    // 0, or 180 for a negative radius); the pen then goes back to the centre.
    void circle(double radiusValue)
    {
        const double radius = radiusValue / pltfileimage::UnitsPerPathUnit;
        if (!std::isfinite(radius) || radius == 0)
            return;
        markDot();
        const QPointF centre = m_current;
        const QPointF from(radius, 0);
        m_path.moveTo(map(centre + from));
        drawArc(centre, from, 2 * M_PI, std::fabs(radius));
        m_path.moveTo(map(centre));
    }

    // More path than any logo needs (a few bytes of plotter text can ask
    // for a circle): the drawing stops.
    bool tooLarge() const { return m_path.elementCount() > MaximumPathElements; }

    void finish()
    {
        if (m_pen == Pen::Down)
            markDot();
    }

private:
    QPointF map(const QPointF& p) const { return QPointF(m_insertion.x() + p.x(), m_insertion.y() - p.y()); }

    // A drawing that starts with the pen down starts at the pen's position,
    // not at the path's own origin.
    void startAtPen()
    {
        if (m_path.elementCount() == 0)
            m_path.moveTo(map(m_current));
    }

    // A pen lowered and lifted again without moving strikes a dot.
    void markDot()
    {
        if (m_pen == Pen::Down && m_lowered)
            CommonFunctions::appendDot(m_path, map(m_current));
        m_lowered = false;
    }

    // The same cubic pieces as a DXF logo's arcs, as fine as the arc needs
    // at the largest size its own extent (and so the logo's) can be marked.
    void drawArc(const QPointF& centre, const QPointF& from, double sweep, double radius)
    {
        const double extent =
            std::fabs(sweep) >= M_PI ? 2 * radius : 2 * radius * std::sin(std::fabs(sweep) / 2) / M_SQRT2;
        const int pieces = dxfarcsplit::pieces(sweep, radius, dxfarcsplit::largestScale(extent));
        dxfarcsplit::appendArc(m_path, centre, from, QPointF(-from.y(), from.x()), 0.0, sweep, pieces,
                               [this](const QPointF& p) { return map(p); });
    }

    QPainterPath m_path;
    QPointF m_insertion;
    Pen m_pen = Pen::Up;
    Mode m_mode = Mode::Absolute;
    QPointF m_current;
    QPointF m_mirrorOrigin;
    bool m_lowered = false; // pen down, and not moved since
};

// Applies a pen or mode mnemonic; false when it is neither.
bool applyPenMnemonic(char a, char b, Plotter* plotter)
{
    if (a != 'P')
        return false;
    switch (b) {
    case 'U':
        plotter->setPen(Pen::Up);
        return true;
    case 'D':
        plotter->setPen(Pen::Down);
        return true;
    case 'A':
        plotter->setMode(Mode::Absolute);
        return true;
    case 'R':
        plotter->setMode(Mode::Relative);
        return true;
    default:
        return false;
    }
}

// Draws an encoded polyline; false when it cannot be read.
bool drawEncoded(const Command& command, Plotter* plotter)
{
    QString why;
    const bool read = hpglencoded::decode(command.begin, command.end, &why, [plotter](const hpglencoded::Point& point) {
        plotter->setPen(point.penUp ? Pen::Up : Pen::Down);
        plotter->penTo(plotter->target(point.x, point.y, !point.absolute));
        return !plotter->tooLarge();
    });
    if (!read && !plotter->tooLarge())
        qCDebug(lcContent).noquote() << "PLT logo: encoded polyline (PE) not read:" << why;
    return read;
}

}

QString pltfileimage::pltFilePath(const QString& targetfilename)
{
    if (targetfilename.startsWith(QLatin1Char(':')))
        return QStringLiteral(":/Calbruneth/PLT/") + targetfilename.mid(1);
    return gPLTFolder + targetfilename;
}

QPainterPath pltfileimage::parsePLT(const QByteArray& bytes, const QPointF& insertionPoint, LogoImportStatus* refusal)
{
    if (refusal)
        *refusal = LogoImportStatus::Ok;
    const int textEnd = bytes.indexOf('\0');
    const char* begin = bytes.constData();
    CommandReader reader(begin, begin + (textEnd < 0 ? bytes.size() : textEnd));
    Plotter plotter(insertionPoint);

    Command command;
    while (reader.next(&command)) {
        const char a = command.mnemonic[0], b = command.mnemonic[1];
        if (command.is("LB") || command.is("BL") || command.is("WD") || command.is("CO") || command.is("DT"))
            continue;
        if (plotter.tooLarge())
            break;
        if (command.is("PE")) {
            if (!drawEncoded(command, &plotter) && !plotter.tooLarge()) {
                if (refusal)
                    *refusal = LogoImportStatus::EncodedPolyline;
                return QPainterPath();
            }
            continue;
        }
        const char* arguments = command.begin;
        QList<QByteArray> values;
        if (command.is("SC")) {
            values = splitValues(arguments, command.end);
            if (values.size() >= 2)
                plotter.setMirrorOrigin(
                    QPointF(readNumber(values.at(0)) / UnitsPerPathUnit, readNumber(values.at(1)) / UnitsPerPathUnit));
        } else if (applyPenMnemonic(a, b, &plotter)) {
            // Glued pairs such as "PDPA" or "PRPU": the second mnemonic also
            // applies and is not a number.
            while (arguments < command.end && (*arguments == ' ' || *arguments == ','))
                ++arguments;
            if (command.end - arguments >= 2 && applyPenMnemonic(upper(arguments[0]), upper(arguments[1]), &plotter))
                arguments += 2;
        }
        values = splitValues(arguments, command.end);

        if (command.is("AA") || command.is("AR")) {
            // Centre, sweep in degrees and a chord angle, which only says how
            // finely a plotter draws: arcs here are curves.
            if (values.size() >= 3)
                plotter.arc(plotter.target(readNumber(values.at(0)), readNumber(values.at(1)), command.is("AR")),
                            readNumber(values.at(2)));
            continue;
        }
        if (command.is("CI")) {
            if (!values.isEmpty())
                plotter.circle(readNumber(values.at(0)));
            continue;
        }
        // Every other command's numbers move or draw, whatever its letters.
        for (int i = 0; i + 1 < values.size(); i += 2)
            plotter.penTo(plotter.target(readNumber(values.at(i)), readNumber(values.at(i + 1)),
                                         plotter.mode() == Mode::Relative));
    }
    if (plotter.tooLarge()) {
        qCDebug(lcContent) << "PLT logo too large to draw:" << plotter.path().elementCount() << "path elements";
        if (refusal)
            *refusal = LogoImportStatus::TooLarge;
        return QPainterPath();
    }
    plotter.finish();
    return plotter.path();
}

QPainterPath pltfileimage::PLTImage(const LogoPlacement& placement, const QByteArray& bytes, LogoImportStatus* status)
{
    const LogoImportStatus size = logoimport::checkSize(bytes);
    if (size != LogoImportStatus::Ok) {
        if (status)
            *status = size;
        return QPainterPath();
    }
    LogoImportStatus refusal = LogoImportStatus::Ok;
    QPainterPath path = logoimport::removeTrailingMove(parsePLT(bytes, placement.insertionPoint, &refusal));
    if (refusal != LogoImportStatus::Ok) {
        if (status)
            *status = refusal;
        return QPainterPath();
    }
    if (path.isEmpty()) {
        qCDebug(lcContent) << "PLT logo draws nothing";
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
