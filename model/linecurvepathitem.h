#ifndef LINECURVEPATHITEM_H
#define LINECURVEPATHITEM_H

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTimer>

#include <functional>

#include "basegraphicentity.h"
#include "strokeimagecache.h"

class QGraphicsSceneHoverEvent;
class QGraphicsSceneMouseEvent;
class QPainter;
class QStyleOptionGraphicsItem;
class QWidget;

// The drawn block whose geometry is a painter path: polylines, curves,
// rectangles, circles, ellipses, polygons, arcs, hatches, lines, points,
// logos imported from PLT or DXF files, and tables. The block type decides
// which handles it offers and how it is drawn.
//
// The block never changes its own path, angle, force code or logo file in
// answer to the user: every node or corner drag, node insertion or removal,
// line edit, rotation and force-code change leaves as a signal, which the
// view turns into an undo command that applies it through the setters.
//
// Tables are kept as counts and two lists of sizes; whoever builds a table
// block gives it its path.
class linecurvepathitem : public basegraphicentity
{
    Q_OBJECT
public:
    linecurvepathitem();
    ~linecurvepathitem() override;

    // A corner drag never takes a side below this (canvas units), so a drag
    // past the opposite corner neither collapses nor flips the block.
    static constexpr double MinimumResizeSize = 1.0;

    // Re-images a logo block from a PLT or DXF file (chosen by the file's
    // suffix), fitting the image to the block; true when the block got a
    // new path. The importers live on a floor above this one, which hands
    // them in (logoblockimage::ImageLogoBlock).
    using LogoImageFunction = std::function<bool(linecurvepathitem* block, const QString& fileName)>;
    static void setLogoImageFunction(LogoImageFunction function);
    // False, changing nothing, when no importer is installed or the file
    // gives no outline.
    bool ApplyLogoFile(const QString& fileName);

    bool isNodesVisible = false;
    bool isPlaceHolderDragging = false;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget = nullptr) override;
    QRectF boundingRect() const override;

signals:
    void changepltfile(linecurvepathitem* targetitem, QString filename);
    void entitytransform(linecurvepathitem* targetitem, QPainterPath newpath);
    void entityreleased();
    void entityanglechange(linecurvepathitem* targetitem, double angle);
    void changeforcecode(linecurvepathitem* targetitem, int forcecode, bool aspect, bool customsize);

public slots:
    void ChangeAngle(double value) override;
    void ChangeLength(double value);
    void ChangeFirstLinePoint(QPointF value) override;
    void ChangeSecondLinePoint(QPointF value) override;
    void SetPLTFile(QString value);
    void UpdatePLTImage(QString value);
    void SetCustomPLTSize(bool value);
    void ChangeCustomPLTSize(bool value);
    void ChangeTheForceCode(int value);
    QString PLTFileName();
    bool IsCustomPLTSize();
    void ChangeAspect(bool value);
    void SetItemSelectable(bool value);
    void SetItemMovable(bool value);
    void createnoderects();
    void createplaceholders();
    void nodemoveevent(double x, double y, int elementnumber, bool placeholder, bool mymodifier = false);
    void placereleaseevent(double x, double y, int elementnumber, bool placeholder, bool mymodifier = false);
    void onnodedoubleclick(int elementnumber);
    void NodesVisibility(bool value) override;
    int TableNumofcolumns();
    void ChangeTableNumofcolumns(int value);
    void SetTableNumofcolumns(int value);
    int TableNumofrows();
    void ChangeTablenumofrows(int value);
    void SetTableNumofrows(int value);
    bool isColumnWidthEqual();
    void SetColumWidthEqual(bool value);
    bool isRowHeightEqual();
    void SetRowHeightEqual(bool value);
    void AddRowstoTable(int count);
    void AddRowstoTable();
    void AddColumntoTable(int count);
    void AddColumntoTable();
    void RemoveColumnsfromTable(int count);
    void RemoveRowsfromTable(int count);
    double ColumnWidth(int index);
    bool SetColumnWidth(int index, double value);
    double RowHeight(int index);
    bool SetRowHeight(int index, double value);
    double TableHortzLineLength();
    double TableVertLineLength();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // Rows and columns share these rules; each list goes with its flag and
    // default size.
    static void appendSizes(QList<double>& sizes, bool equal, double defaultSize, int count);
    static void resizeSizes(QList<double>& sizes, bool equal, double defaultSize, int count);
    static void removeSizes(QList<double>& sizes, int count);
    static bool setSize(QList<double>& sizes, bool equal, int index, double value);
    static double sumOf(const QList<double>& sizes);
    double defaultRowHeight() const;
    double defaultColumnWidth() const;

    curvenodes* makeHandle(curvenodes::nodetypes type, int number);
    void moveNode(double dx, double dy, int elementnumber);
    void resizeByCorner(double x, double y, int elementnumber, bool fromCentre);
    void rebuildHandles();
    void emitLine(const QPointF& first, const QPointF& second);

    StrokeImageCache dragImage;
    QString logoFileName;
    bool customLogoSize = false;
    int numberOfRows = 0;
    int numberOfColumns = 0;
    bool columnWidthsEqual = false;
    bool rowHeightsEqual = false;
    QList<double> rowHeights;
    QList<double> columnWidths;
};

#endif
