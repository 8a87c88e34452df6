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
#include "hpgluserunits.h"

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

// Splits plotter text into commands as a plotter reads it: a mnemonic is
// two letters, and a command's parameters are numbers, so they end at ";"
// (optional in plotter text) or at the next letter, which starts the next
// mnemonic. Letters glued together are so read two at a time ("PDPA",
// "FTFPPE"). A letter without a second one is no command and is passed
// over with what follows it. Label and comment text is not made of
// parameters: LB, BL and WD text runs to the label terminator (ETX, or
// the one DT sets), CO takes a quoted string, SM one symbol character and
// PE's encoded polylines run to ";". A quoted string among parameters (the
// picture name of BP) is passed over whole. Escape sequences and job
// language lines ("@PJL ...") of the printer languages around plotter
// text are skipped.
class CommandReader
{
public:
    CommandReader(const char* begin, const char* end)
        : m_next(begin)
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
            if (jobLanguageAt(m_next)) {
                m_next = find('\n');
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
            command->begin = m_next;
        } else if (command->is("CO")) {
            // A comment without its quotes runs to ";".
            while (m_next < m_end && (*m_next == ' ' || *m_next == '\t' || *m_next == '\r' || *m_next == '\n'))
                ++m_next;
            if (m_next >= m_end || *m_next != '"')
                m_next = find(';');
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
        while (m_next < m_end && *m_next != ';' && *m_next != Escape && !isLetter(*m_next)) {
            if (*m_next == '"') {
                m_next = find('"', m_next + 1);
                if (m_next < m_end)
                    ++m_next;
                continue;
            }
            ++m_next;
        }
        command->end = m_next;
        return true;
    }

private:
    bool mnemonicAt(const char* p) const { return p + 1 < m_end && isLetter(p[0]) && isLetter(p[1]); }

    bool jobLanguageAt(const char* p) const { return m_end - p >= 4 && std::memcmp(p, "@PJL", 4) == 0; }

    const char* find(char c, const char* from = nullptr) const
    {
        const char* start = from ? from : m_next;
        const void* found = std::memchr(start, c, size_t(m_end - start));
        return found ? static_cast<const char*>(found) : m_end;
    }

    // ESC E, ESC % -1 B and the like (a final capital letter), with the
    // bytes of raster or font data that a "W" or "w" counts, and the device
    // controls ESC . x with their numbers up to ":".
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
        std::ptrdiff_t count = 0;
        for (int i = 0; m_next < m_end && i < 32; ++i) {
            const char c = *m_next++;
            if (c >= '0' && c <= '9') {
                count = std::min<std::ptrdiff_t>(count * 10 + (c - '0'), m_end - m_next);
                continue;
            }
            if (c == 'W' || c == 'w') {
                m_next += std::min(count, m_end - m_next);
                if (c == 'W')
                    return;
            }
            if (c >= 'A' && c <= 'Z')
                return;
            if (c >= 'a' && c <= 'z')
                count = 0;
        }
    }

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

// Parameters read as numbers.
QVector<double> numbersOf(const Command& command)
{
    QVector<double> numbers;
    for (const QByteArray& value : splitValues(command.begin, command.end))
        numbers << readNumber(value);
    return numbers;
}

bool usable(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y()) && logoimport::isUsableCoordinate(p.x())
        && logoimport::isUsableCoordinate(p.y());
}

enum class Pen { Up, Down };
enum class Mode { Absolute, Relative };

// The plotter's pen over the path it draws. Coordinates are plotter units
// divided by UnitsPerPathUnit, y up; the path's y points down. In polygon
// mode (PM0 to PM2) the pen draws nothing: its moves make the polygon that
// EP then edges (or FP fills, which a logo leaves out).
class Plotter
{
public:
    explicit Plotter(const QPointF& insertion)
        : m_insertion(insertion)
    {
    }

    QPainterPath& path() { return m_path; }
    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }
    HpglUserUnits& units() { return m_units; }

    // IN and DF: the pen lifted, absolute coordinates, no scaling (IN
    // also forgets IP's points) and polygon mode left.
    void setDefaults(bool initialize)
    {
        if (m_polygonMode)
            m_path.moveTo(map(m_current));
        setPen(Pen::Up);
        m_mode = Mode::Absolute;
        if (initialize)
            m_units.reset();
        else
            m_units.setScale({});
        m_polygonMode = false;
        m_polygon = QPainterPath();
    }

    void setPen(Pen pen)
    {
        if (pen == Pen::Up)
            markDot();
        else if (m_pen == Pen::Up)
            m_lowered = true;
        m_pen = pen;
    }

    // A pair of values as the plotter takes them: in user units when SC
    // set them, and added to the pen's position in relative mode.
    QPointF target(double x, double y, bool relative) const
    {
        const QPointF plotter = m_units.toPlotter(x, y, relative) / pltfileimage::UnitsPerPathUnit;
        return relative ? m_current + plotter : plotter;
    }

    // Moves or draws to a point, as the pen is.
    void penTo(const QPointF& next)
    {
        if (!usable(next))
            return;
        if (m_pen == Pen::Up) {
            output().moveTo(map(next));
            m_current = next;
            return;
        }
        startAtPen();
        if (next == m_current)
            return;
        output().lineTo(map(next));
        m_current = next;
        m_lowered = false;
    }

    // An arc about centre from the pen's position through sweep degrees,
    // counter-clockwise for a positive sweep (y up); the pen ends at its end.
    void arc(const QPointF& centre, double sweepDegrees)
    {
        const QPointF from = m_current - centre;
        const double radius = std::hypot(from.x(), from.y());
        if (!usable(centre) || !std::isfinite(sweepDegrees) || !(radius > 0) || sweepDegrees == 0)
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

    // AT and RT: an arc from the pen's position through one point to
    // another. Points in a line give a line; an arc back to its start is a
    // circle across from the pen to the point it runs through.
    void arcThrough(const QPointF& through, const QPointF& end)
    {
        if (!usable(through) || !usable(end))
            return;
        const QPointF b = through - m_current, c = end - m_current;
        if (c.isNull()) {
            if (!b.isNull())
                arc(m_current + b / 2, 360);
            return;
        }
        const double cross = b.x() * c.y() - b.y() * c.x();
        if (std::fabs(cross) <= 1e-12 * std::hypot(b.x(), b.y()) * std::hypot(c.x(), c.y())) {
            penTo(end);
            return;
        }
        const double bb = QPointF::dotProduct(b, b), cc = QPointF::dotProduct(c, c);
        const QPointF centre = m_current + QPointF(c.y() * bb - b.y() * cc, b.x() * cc - c.x() * bb) / (2 * cross);
        const double from = std::atan2(m_current.y() - centre.y(), m_current.x() - centre.x());
        const double to = std::atan2(end.y() - centre.y(), end.x() - centre.x());
        // Counter-clockwise when the point through lies to the left of the
        // way from start to end.
        double sweep = std::fmod(to - from + 4 * M_PI, 2 * M_PI);
        if (cross < 0)
            sweep -= 2 * M_PI;
        arc(centre, sweep * 180 / M_PI);
    }

    // BZ and BR: a cubic Bezier curve from the pen's position.
    void bezier(const QPointF& first, const QPointF& second, const QPointF& end)
    {
        if (!usable(first) || !usable(second) || !usable(end))
            return;
        if (m_pen == Pen::Up) {
            penTo(end);
            return;
        }
        startAtPen();
        output().cubicTo(map(first), map(second), map(end));
        m_current = end;
        m_lowered = false;
    }

    // EW: the edges of a wedge about the pen (radius, start and sweep in
    // degrees), drawn whatever the pen; a full turn is a circle alone. The
    // pen stays at the centre.
    void edgeWedge(double radiusValue, double startDegrees, double sweepDegrees)
    {
        double radius = m_units.lengthToPlotter(radiusValue) / pltfileimage::UnitsPerPathUnit;
        if (m_polygonMode || !std::isfinite(radius) || radius == 0 || !logoimport::isUsableCoordinate(radius)
            || !std::isfinite(startDegrees) || !std::isfinite(sweepDegrees) || sweepDegrees == 0)
            return;
        if (radius < 0) {
            radius = -radius;
            startDegrees += 180;
        }
        markDot();
        const double start = std::fmod(startDegrees, 360.0) * M_PI / 180.0;
        const double sweep = std::max(-360.0, std::min(360.0, sweepDegrees)) * M_PI / 180.0;
        const bool circle = std::fabs(sweep) >= 2 * M_PI;
        const QPointF centre = m_current, from = radius * QPointF(std::cos(start), std::sin(start));
        m_path.moveTo(map(circle ? centre + from : centre));
        if (!circle)
            m_path.lineTo(map(centre + from));
        drawArc(centre, from, sweep, radius);
        if (!circle)
            m_path.lineTo(map(centre));
        m_path.moveTo(map(centre));
    }

    // A circle about the pen's position, drawn whatever the pen (from angle
    // 0, or 180 for a negative radius); the pen then goes back to the centre.
    void circle(double radiusValue)
    {
        const double radius = m_units.lengthToPlotter(radiusValue) / pltfileimage::UnitsPerPathUnit;
        if (!std::isfinite(radius) || radius == 0 || !logoimport::isUsableCoordinate(radius))
            return;
        markDot();
        const QPointF centre = m_current;
        const QPointF from(radius, 0);
        output().moveTo(map(centre + from));
        drawArc(centre, from, 2 * M_PI, std::fabs(radius));
        output().moveTo(map(centre));
    }

    // EA and ER: the edges of the rectangle between the pen and corner,
    // drawn whatever the pen; the pen stays where it is.
    void edgeRectangle(const QPointF& corner)
    {
        if (!usable(corner) || m_polygonMode)
            return;
        markDot();
        const QPointF start = m_current;
        m_path.moveTo(map(start));
        for (const QPointF& p : { QPointF(corner.x(), start.y()), corner, QPointF(start.x(), corner.y()), start })
            m_path.lineTo(map(p));
        m_path.moveTo(map(start));
    }

    // PM: 0 starts a polygon at the pen, 1 closes a subpolygon (the next
    // point starts another), 2 closes the polygon and leaves polygon mode,
    // the pen where the polygon left it. Subpolygons are closed when edged.
    void polygonMode(double step)
    {
        if (step == 0) {
            markDot();
            m_polygonMode = true;
            m_polygon = QPainterPath();
            m_polygon.moveTo(map(m_current));
        } else if (m_polygonMode && step == 1) {
            m_polygon.moveTo(map(m_current));
        } else if (m_polygonMode && step == 2) {
            m_polygonMode = false;
            m_path.moveTo(map(m_current));
        }
    }

    // EP: every subpolygon's edges, each closed, drawn whatever the pen.
    void edgePolygon()
    {
        if (m_polygonMode)
            return;
        markDot();
        int start = -1;
        for (int i = 0; i < m_polygon.elementCount() && !tooLarge(); ++i) {
            const QPainterPath::Element e = m_polygon.elementAt(i);
            if (e.isMoveTo()) {
                closeEdges(start, i);
                start = i;
                m_path.moveTo(e);
            } else if (e.isCurveTo() && i + 2 < m_polygon.elementCount()) {
                m_path.cubicTo(e, m_polygon.elementAt(i + 1), m_polygon.elementAt(i + 2));
                i += 2;
            } else if (e.isLineTo()) {
                m_path.lineTo(e);
            }
        }
        closeEdges(start, m_polygon.elementCount());
        if (m_polygon.elementCount() > 0)
            m_path.moveTo(map(m_current));
    }

    // More path than any logo needs (a few bytes of plotter text can ask
    // for a circle): the drawing stops.
    bool tooLarge() const
    {
        return m_path.elementCount() > MaximumPathElements || m_polygon.elementCount() > MaximumPathElements;
    }

    void finish()
    {
        if (m_pen == Pen::Down)
            markDot();
    }

private:
    QPointF map(const QPointF& p) const { return QPointF(m_insertion.x() + p.x(), m_insertion.y() - p.y()); }

    QPainterPath& output() { return m_polygonMode ? m_polygon : m_path; }

    // A polygon's subpolygon from element start to end is edged closed (a
    // circle's own rounding is no edge); one that is a single point has no
    // edges.
    void closeEdges(int start, int end)
    {
        if (start < 0 || end - start < 2)
            return;
        const QPointF first = m_polygon.elementAt(start);
        if (QLineF(m_path.currentPosition(), first).length() > 1e-9)
            m_path.lineTo(first);
    }

    // A drawing that starts with the pen down starts at the pen's position,
    // not at the path's own origin.
    void startAtPen()
    {
        if (output().elementCount() == 0)
            output().moveTo(map(m_current));
    }

    // A pen lowered and lifted again without moving strikes a dot (not
    // while a polygon is only being defined).
    void markDot()
    {
        if (m_pen == Pen::Down && m_lowered && !m_polygonMode)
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
        dxfarcsplit::appendArc(output(), centre, from, QPointF(-from.y(), from.x()), 0.0, sweep, pieces,
                               [this](const QPointF& p) { return map(p); });
    }

    QPainterPath m_path;
    QPainterPath m_polygon; // PM's polygon, in path coordinates
    QPointF m_insertion;
    HpglUserUnits m_units;
    Pen m_pen = Pen::Up;
    Mode m_mode = Mode::Absolute;
    QPointF m_current;
    bool m_lowered = false; // pen down, and not moved since
    bool m_polygonMode = false;
};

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

// Moves or draws through the pairs of values, in the plotter's mode.
void penThrough(const QVector<double>& values, Plotter* plotter)
{
    for (int i = 0; i + 1 < values.size(); i += 2)
        plotter->penTo(plotter->target(values[i], values[i + 1], plotter->mode() == Mode::Relative));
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

    // Only the commands a pen plotter moves or strokes with act; set-up,
    // pen, line, fill, label and window commands are passed over with
    // their parameters.
    Command command;
    while (reader.next(&command) && !plotter.tooLarge()) {
        if (command.is("PE")) {
            if (!drawEncoded(command, &plotter) && !plotter.tooLarge()) {
                if (refusal)
                    *refusal = LogoImportStatus::EncodedPolyline;
                return QPainterPath();
            }
            continue;
        }
        if (command.is("PU") || command.is("PD")) {
            plotter.setPen(command.is("PU") ? Pen::Up : Pen::Down);
            penThrough(numbersOf(command), &plotter);
        } else if (command.is("PA") || command.is("PR")) {
            plotter.setMode(command.is("PA") ? Mode::Absolute : Mode::Relative);
            penThrough(numbersOf(command), &plotter);
        } else if (command.is("AA") || command.is("AR")) {
            // Centre, sweep in degrees and a chord angle, which only says how
            // finely a plotter draws: arcs here are curves.
            const QVector<double> values = numbersOf(command);
            if (values.size() >= 3)
                plotter.arc(plotter.target(values[0], values[1], command.is("AR")), values[2]);
        } else if (command.is("AT") || command.is("RT")) {
            const QVector<double> values = numbersOf(command);
            if (values.size() >= 4)
                plotter.arcThrough(plotter.target(values[0], values[1], command.is("RT")),
                                   plotter.target(values[2], values[3], command.is("RT")));
        } else if (command.is("BZ") || command.is("BR")) {
            // Each curve's points are relative to where the one before ends.
            const QVector<double> values = numbersOf(command);
            for (int i = 0; i + 5 < values.size(); i += 6)
                plotter.bezier(plotter.target(values[i], values[i + 1], command.is("BR")),
                               plotter.target(values[i + 2], values[i + 3], command.is("BR")),
                               plotter.target(values[i + 4], values[i + 5], command.is("BR")));
        } else if (command.is("EW")) {
            const QVector<double> values = numbersOf(command);
            if (values.size() >= 3)
                plotter.edgeWedge(values[0], values[1], values[2]);
        } else if (command.is("CI")) {
            const QVector<double> values = numbersOf(command);
            if (!values.isEmpty())
                plotter.circle(values[0]);
        } else if (command.is("EA") || command.is("ER")) {
            const QVector<double> values = numbersOf(command);
            if (values.size() >= 2)
                plotter.edgeRectangle(plotter.target(values[0], values[1], command.is("ER")));
        } else if (command.is("PM")) {
            const QVector<double> values = numbersOf(command);
            plotter.polygonMode(values.isEmpty() ? 0 : values[0]);
        } else if (command.is("EP")) {
            plotter.edgePolygon();
        } else if (command.is("IP")) {
            plotter.units().setScalingPoints(numbersOf(command));
        } else if (command.is("SC")) {
            plotter.units().setScale(numbersOf(command));
        } else if (command.is("IN") || command.is("DF")) {
            plotter.setDefaults(command.is("IN"));
        }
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
