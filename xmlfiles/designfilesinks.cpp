/*
 * Two sinks take a design file apart as a walk reports its elements and texts by depth, the root
 * being depth 1. One gathers the root's children as header values; the other moves through list,
 * block and point and passes on each finished block. Both remember only what is open, so calls
 * must come in document order. Neither resets itself, so each sink serves a single walk.
 */
#include "designfilesinks.h"

#include <QXmlStreamReader>

void DesignHeaderSink::startElement(const QXmlStreamReader& reader, int depth)
{
    if (depth == 2) {
        name = reader.qualifiedName().toString();
        value = QString();
        firstNodeSeen = false;
    } else if (depth == 3) {
        // A nested element counts as the first node, so text after it is ignored: a child holding
        // an element and then "5" is stored with an empty value.
        firstNodeSeen = true;
    }
}

void DesignHeaderSink::text(const QString& characters, int depth)
{
    if (depth == 2 && !firstNodeSeen) {
        value = characters;
        firstNodeSeen = true;
    }
}

void DesignHeaderSink::endElement(int depth)
{
    // Added on closing, so an element without text still gets an entry, with an empty value.
    if (depth == 2)
        header.add(name, value);
}

// The function must be callable: an empty std::function throws at the first finished block.
DesignBlockSink::DesignBlockSink(std::function<void(const StoredBlock&)> take)
    : take(std::move(take))
{
}

void DesignBlockSink::startElement(const QXmlStreamReader& reader, int depth)
{
    const QStringRef name = reader.qualifiedName();
    switch (depth) {
    case 2:
        if (place == Place::BeforeList && name == QLatin1String("Blocks"))
            place = Place::InList;
        break;
    case 3:
        if (place == Place::InList && name == QLatin1String("Block")) {
            place = Place::InBlock;
            block.values.clear();
            block.pathPoints.clear();
            block.basePoints.clear();
            childIndex = 0;
            pathSeen = false;
            baseSeen = false;
        }
        break;
    case 4:
        if (!inBlock())
            break;
        // Blocks of a file mostly hold the same children in the same
        // order: the name of the last block's child at this place is
        // shared rather than made again for every element.
        if (childIndex < childNames.size() && childNames.at(childIndex) == name) {
            childName = childNames.at(childIndex);
        } else {
            childName = name.toString();
            // Slots fill in step with childIndex. After a block with children A, B, one with A, C
            // reuses A and overwrites slot 1 with C. Names past MaxSharedNames are made anew each
            // time.
            if (childIndex < childNames.size())
                childNames[childIndex] = childName;
            else if (childIndex < MaxSharedNames)
                childNames.append(childName);
        }
        ++childIndex;
        childValue = QString();
        childFirstNodeSeen = false;
        points = Points::None;
        // A second "PathPoints" leaves points at None, so its "Point" elements are skipped.
        if (!pathSeen && name == QLatin1String("PathPoints")) {
            points = Points::Path;
            pathSeen = true;
        } else if (!baseSeen && name == QLatin1String("BasePoints")) {
            points = Points::Base;
            baseSeen = true;
        }
        break;
    case 5:
        if (!inBlock())
            break;
        childFirstNodeSeen = true;
        if (points != Points::None && name == QLatin1String("Point")) {
            place = Place::InPoint;
            for (int i = 0; i < PointValueCount; ++i) {
                pointTexts[i] = QString();
                pointValueSeen[i] = false;
            }
        }
        break;
    case 6:
        if (place != Place::InPoint)
            break;
        openPointValue = name == QLatin1String("PointX") ? X
            : name == QLatin1String("PointY")            ? Y
            : name == QLatin1String("Type")              ? Type
                                                         : -1;
        // The first of each name wins: a repeated "PointX" is treated like an unknown element and
        // its text dropped.
        if (openPointValue >= 0 && pointValueSeen[openPointValue])
            openPointValue = -1;
        if (openPointValue >= 0)
            pointValueSeen[openPointValue] = true;
        pointFirstNodeSeen = false;
        break;
    case 7:
        pointFirstNodeSeen = true;
        break;
    default:
        break;
    }
}

void DesignBlockSink::text(const QString& characters, int depth)
{
    if (depth == 4 && inBlock() && !childFirstNodeSeen) {
        childValue = characters;
        childFirstNodeSeen = true;
    } else if (depth == 6 && place == Place::InPoint && openPointValue >= 0 && !pointFirstNodeSeen) {
        pointTexts[openPointValue] = characters;
        pointFirstNodeSeen = true;
    }
}

bool DesignBlockSink::wantsText(int depth) const
{
    // Stays true after the first node too; text() itself drops the later ones.
    return (depth == 4 && inBlock()) || (depth == 6 && place == Place::InPoint && openPointValue >= 0);
}

void DesignBlockSink::endElement(int depth)
{
    switch (depth) {
    case 2:
        // AfterList is never left, so a second "Blocks" finds no matching place and is passed
        // over.
        if (place == Place::InList)
            place = Place::AfterList;
        break;
    case 3:
        if (inBlock()) {
            place = Place::InList;
            // The receiver gets a reference to the one reused block, which the next "Block"
            // clears; it must copy what it keeps.
            take(block);
        }
        break;
    case 4:
        if (inBlock())
            block.values.add(childName, childValue);
        points = Points::None;
        break;
    case 5:
        if (place == Place::InPoint) {
            place = Place::InBlock;
            // Converted only here, once all three texts are in, so their order in the file does
            // not matter.
            const StoredPoint point { ElementIndex::toReal(pointTexts[X]), ElementIndex::toReal(pointTexts[Y]),
                                      ElementIndex::toInteger(pointTexts[Type]) };
            (points == Points::Path ? block.pathPoints : block.basePoints).append(point);
        }
        break;
    case 6:
        openPointValue = -1;
        break;
    default:
        break;
    }
}
