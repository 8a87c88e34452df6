#ifndef DESIGNFILESINKS_H
#define DESIGNFILESINKS_H

#include <QString>
#include <QVector>

#include <functional>

#include "elementindex.h"
#include "xmlstreamwalker.h"

// One "Point" of a stored path: its "PointX", "PointY" and "Type" (the first
// of each name; a missing one reads as 0).
struct StoredPoint
{
    double x;
    double y;
    int type;
};

// One stored "Block" as a walk meets it: its own values, and the points of
// its first "PathPoints" and first "BasePoints" child.
struct StoredBlock
{
    ElementIndex values;
    QVector<StoredPoint> pathPoints;
    QVector<StoredPoint> basePoints;
};

// A design file taken apart, nothing built yet: the values of its header
// and its stored blocks in file order. Plain values, made on any thread.
struct ParsedDesign
{
    ElementIndex header;
    QVector<StoredBlock> blocks;
};

// The values of the root's own children: a design file's header.
class DesignHeaderSink : public XmlStreamSink
{
public:
    const ElementIndex& values() const { return header; }

    void startElement(const QXmlStreamReader& reader, int depth) override;
    void text(const QString& characters, int depth) override;
    void endElement(int depth) override;
    bool wantsText(int depth) const override { return depth == 2; }

private:
    ElementIndex header;
    QString name;
    QString value;
    bool firstNodeSeen = false;
};

// Hands over each "Block" of the root's first "Blocks" child in file order,
// as soon as it is complete. Only one block is held at a time.
class DesignBlockSink : public XmlStreamSink
{
public:
    explicit DesignBlockSink(std::function<void(const StoredBlock&)> take);

    void startElement(const QXmlStreamReader& reader, int depth) override;
    void text(const QString& characters, int depth) override;
    void endElement(int depth) override;
    bool wantsText(int depth) const override;

private:
    // Where the walk is: each place lies inside the one before it, and the
    // list is read once (the first "Blocks" only).
    enum class Place { BeforeList, InList, InBlock, InPoint, AfterList };
    enum class Points { None, Path, Base };
    enum PointValue { X, Y, Type, PointValueCount };

    std::function<void(const StoredBlock&)> take;
    StoredBlock block;
    Place place = Place::BeforeList;
    bool inBlock() const { return place == Place::InBlock || place == Place::InPoint; }
    // The block's child being read, and the text of its first node.
    QString childName;
    // The names of the last block's children by place, and the place of
    // the child being read.
    static constexpr int MaxSharedNames = 1024;
    QVector<QString> childNames;
    int childIndex = 0;
    QString childValue;
    bool childFirstNodeSeen = false;
    Points points = Points::None;
    bool pathSeen = false;
    bool baseSeen = false;
    // The "Point" being read: the texts of its values, and which is open.
    QString pointTexts[PointValueCount];
    bool pointValueSeen[PointValueCount] = {};
    int openPointValue = -1;
    bool pointFirstNodeSeen = false;
};

#endif
