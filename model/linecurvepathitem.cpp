// The path block's values: construction from the block preferences, the
// logo file, the force-code / aspect-lock / custom-size triple, line edits
// and the table's rows and columns. Drawing and the mouse are in
// linecurvepathitem_interaction.cpp.
#include "linecurvepathitem.h"

#include <QDebug>
#include <QLineF>
#include <QPolygonF>

#include <cmath>

#include "globals.h"
#include "modellog.h"
#include "standardblock.h"

namespace {

linecurvepathitem::LogoImageFunction& logoImageFunction()
{
    // None until a floor above hands its importer in (the program hands in
    // the PLT and DXF importers at start-up; tests may put another in).
    static linecurvepathitem::LogoImageFunction function;
    return function;
}

// Equal when the difference vanishes next to the smaller magnitude.
bool fuzzyEqual(double a, double b) { return std::abs(a - b) * 1e12 <= qMin(std::abs(a), std::abs(b)); }

bool isFinite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

}

linecurvepathitem::linecurvepathitem()
{
    setBoundingRegionGranularity(1.0);
    setFlags(ItemIsFocusable | ItemClipsChildrenToShape | ItemSendsGeometryChanges);

    const standardblock& defaults = standardblock::current();
    SetEnableMark(defaults.markblock);
    SetAspect(defaults.aspect);
    SetAngle(defaults.angle);
    SetForceCode(defaults.EMForceCode);
}

linecurvepathitem::~linecurvepathitem() = default;

void linecurvepathitem::setLogoImageFunction(LogoImageFunction function) { logoImageFunction() = std::move(function); }

bool linecurvepathitem::ApplyLogoFile(const QString& fileName)
{
    const LogoImageFunction& function = logoImageFunction();
    if (!function) {
        qCDebug(lcModel) << "No logo importer installed; logo not changed:" << fileName;
        return false;
    }
    return function(this, fileName);
}

void linecurvepathitem::SetPLTFile(QString value) { logoFileName = value; }

void linecurvepathitem::UpdatePLTImage(QString value)
{
    if (isVector())
        emit changepltfile(this, value);
}

void linecurvepathitem::SetCustomPLTSize(bool value) { customLogoSize = value; }

// Force code, aspect lock and custom size always travel together, so one
// undo command restores all three.
void linecurvepathitem::ChangeCustomPLTSize(bool value)
{
    emit changeforcecode(this, ForceCode(), isAspectRatio(), value);
}
void linecurvepathitem::ChangeTheForceCode(int value)
{
    emit changeforcecode(this, value, isAspectRatio(), customLogoSize);
}
void linecurvepathitem::ChangeAspect(bool value) { emit changeforcecode(this, ForceCode(), value, customLogoSize); }

QString linecurvepathitem::PLTFileName() { return logoFileName; }
bool linecurvepathitem::IsCustomPLTSize() { return customLogoSize; }

void linecurvepathitem::SetItemSelectable(bool value) { setFlag(ItemIsSelectable, value); }

void linecurvepathitem::SetItemMovable(bool value)
{
    setFlag(ItemIsMovable, value);
    const QRectF r = path().boundingRect();
    SetHeight(r.height());
    SetWidth(r.width());
}

void linecurvepathitem::rebuildHandles()
{
    NodesVisibility(false);
    NodesVisibility(isSelected());
}

// Line edits take scene points, as FirstLinePoint and SecondLinePoint give
// them. They apply to line blocks only: made of any other path, the new
// two-point line would throw the rest of the path away.
//
// The line is built from a polygon because lineTo drops a point equal to
// the current one, and a line whose ends meet must keep both.
void linecurvepathitem::emitLine(const QPointF& first, const QPointF& second)
{
    QPainterPath line;
    line.addPolygon(QPolygonF(QVector<QPointF> { first, second }));
    emit entitytransform(this, line);
    rebuildHandles();
}

void linecurvepathitem::ChangeFirstLinePoint(QPointF value)
{
    if (!isLine() || path().elementCount() < 2 || !isFinite(value))
        return;
    emitLine(value, mapToScene(path()).elementAt(1));
}

void linecurvepathitem::ChangeSecondLinePoint(QPointF value)
{
    if (!isLine() || path().elementCount() < 2 || !isFinite(value))
        return;
    emitLine(mapToScene(path()).elementAt(0), value);
}

// The first point stays; the second moves along the line. A line of no
// length has no direction and keeps its points.
void linecurvepathitem::ChangeLength(double value)
{
    if (!isLine() || path().elementCount() < 2 || !std::isfinite(value))
        return;
    const QPainterPath scenePath = mapToScene(path());
    const QPointF p0 = scenePath.elementAt(0);
    QPointF p1 = scenePath.elementAt(1);
    if (!(fuzzyEqual(p0.x(), p1.x()) && fuzzyEqual(p0.y(), p1.y()))) {
        const QPointF d = p1 - p0;
        const double length = std::hypot(d.x(), d.y());
        if (length > 0)
            p1 = p0 + d * (value / length);
    }
    emitLine(p0, p1);
}

int linecurvepathitem::TableNumofcolumns() { return numberOfColumns; }
void linecurvepathitem::SetTableNumofcolumns(int value) { numberOfColumns = value; }
int linecurvepathitem::TableNumofrows() { return numberOfRows; }
void linecurvepathitem::SetTableNumofrows(int value) { numberOfRows = value; }
bool linecurvepathitem::isColumnWidthEqual() { return columnWidthsEqual; }
void linecurvepathitem::SetColumWidthEqual(bool value) { columnWidthsEqual = value; }
bool linecurvepathitem::isRowHeightEqual() { return rowHeightsEqual; }
void linecurvepathitem::SetRowHeightEqual(bool value) { rowHeightsEqual = value; }

double linecurvepathitem::defaultRowHeight() const
{
    return gBlockPref ? gBlockPref->tablerowheight : standardblock().tablerowheight;
}

double linecurvepathitem::defaultColumnWidth() const
{
    return gBlockPref ? gBlockPref->tablecolwidth : standardblock().tablecolwidth;
}

// Equal sizes continue with the last one; otherwise new entries take the
// preference default.
void linecurvepathitem::appendSizes(QList<double>& sizes, bool equal, double defaultSize, int count)
{
    const double value = (equal && !sizes.isEmpty()) ? sizes.last() : defaultSize;
    for (int i = 0; i < count; ++i)
        sizes.append(value);
}

void linecurvepathitem::resizeSizes(QList<double>& sizes, bool equal, double defaultSize, int count)
{
    const int wanted = qMax(0, count);
    if (wanted < sizes.size())
        sizes.erase(sizes.begin() + wanted, sizes.end());
    else
        appendSizes(sizes, equal, defaultSize, wanted - sizes.size());
}

void linecurvepathitem::removeSizes(QList<double>& sizes, int count)
{
    const int removed = qBound(0, count, sizes.size());
    sizes.erase(sizes.end() - removed, sizes.end());
}

bool linecurvepathitem::setSize(QList<double>& sizes, bool equal, int index, double value)
{
    if (index < 0 || index >= sizes.size())
        return false;
    if (equal) {
        for (double& size : sizes)
            size = value;
    } else {
        sizes[index] = value;
    }
    return true;
}

double linecurvepathitem::sumOf(const QList<double>& sizes)
{
    double sum = 0.0;
    for (double size : sizes)
        sum += size;
    return sum;
}

void linecurvepathitem::ChangeTablenumofrows(int value)
{
    numberOfRows = value;
    resizeSizes(rowHeights, rowHeightsEqual, defaultRowHeight(), value);
}

void linecurvepathitem::ChangeTableNumofcolumns(int value)
{
    numberOfColumns = value;
    resizeSizes(columnWidths, columnWidthsEqual, defaultColumnWidth(), value);
}

void linecurvepathitem::AddRowstoTable(int count)
{
    appendSizes(rowHeights, rowHeightsEqual, defaultRowHeight(), count);
}
void linecurvepathitem::AddRowstoTable() { AddRowstoTable(1); }

void linecurvepathitem::AddColumntoTable(int count)
{
    appendSizes(columnWidths, columnWidthsEqual, defaultColumnWidth(), count);
}

void linecurvepathitem::AddColumntoTable() { AddColumntoTable(1); }
void linecurvepathitem::RemoveColumnsfromTable(int count) { removeSizes(columnWidths, count); }
void linecurvepathitem::RemoveRowsfromTable(int count) { removeSizes(rowHeights, count); }
double linecurvepathitem::ColumnWidth(int index) { return columnWidths.value(index, 0.0); }
bool linecurvepathitem::SetColumnWidth(int index, double value)
{
    return setSize(columnWidths, columnWidthsEqual, index, value);
}
double linecurvepathitem::RowHeight(int index) { return rowHeights.value(index, 0.0); }
bool linecurvepathitem::SetRowHeight(int index, double value)
{
    return setSize(rowHeights, rowHeightsEqual, index, value);
}
double linecurvepathitem::TableHortzLineLength() { return sumOf(columnWidths); }
double linecurvepathitem::TableVertLineLength() { return sumOf(rowHeights); }
