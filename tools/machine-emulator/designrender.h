#ifndef DESIGNRENDER_H
#define DESIGNRENDER_H

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

// The dots the machine would strike for a design stream it holds, read by
// the machine's own rules (not the program's reader) and drawn black on
// white, y growing downwards as on the program's canvas:
//  - outline records: symbols (flag 3) as one dot per point, sized by the
//    closest pair of dots so neighbouring modules touch; other outlines as
//    dots every 0.25 mm along their strokes;
//  - texts with glyph definitions: each character's strokes scaled from the
//    25 mm definition height to the record's height, placed from its
//    insertion point, counters and date/time codes filled in by the
//    machine's own values;
//  - point records: one dot.
// Texts in the machine's built-in fonts are counted as skipped: their
// strokes live in the controller, not in the stream.
struct DesignDots
{
    QImage image;
    int dots = 0;
    int skipped = 0;
    QString problem; // why nothing was drawn
};

class DesignRender
{
public:
    // Pixels per millimetre of the picture.
    static constexpr double PixelsPerMm = 10.0;

    static DesignDots render(const QByteArray& stream, const QDateTime& now);

    // The records of a stream, each from its kind byte on (empty ones
    // empty); nothing for a stream whose length or table does not hold.
    static QList<QByteArray> records(const QByteArray& stream);

    // The counters a machine keeps for the design it holds, in the order of
    // its counter reply: four bytes, low byte first, for every record but
    // the empty ones (a barcode-printer block has no place there). A text
    // with a counter code starts at the value its record carries.
    static QByteArray counters(const QByteArray& stream);

    // The counters after one marking: each text counter stepped by its
    // increment, back to its start value once past a stop value other
    // than 0. Counters that do not match the stream start from it.
    static QByteArray stepCounters(const QByteArray& stream, const QByteArray& current);
};

#endif
