#ifndef DESIGNSTREAMREADER_H
#define DESIGNSTREAMREADER_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QPair>

class designobj;
class linecurvepathitem;
class StreamRefusal;
class TextLayout;
class textpathitem;

// A design byte stream read back from the machine becomes a design, and the
// counter values the machine reports after marking meet their blocks.
// Refusals go to the StreamRefusal it is given; machine-font texts are laid
// out by the TextLayout it is given.
class DesignStreamReader
{
    Q_DECLARE_TR_FUNCTIONS(DesignStreamReader)

public:
    // How reading a stream from the machine went.
    enum class StreamReadStatus {
        Refused, // malformed or empty: nothing was read, the design is unchanged
        Read,    // every block came back
        LeftOut, // read; some blocks were left out (outside the window, unknown kind)
    };

    DesignStreamReader(TextLayout& layout, StreamRefusal& refusal);

    // Fills a design from a stream read back from the machine. True when
    // blocks were left out. A refused stream changes nothing; see
    // LastReadStatus() and the refusal's reason, which is cleared first.
    bool MaketheDesignfromBytes(designobj* design, const QByteArray& bytes);
    // Outcome of the last MaketheDesignfromBytes.
    StreamReadStatus LastReadStatus() const { return lastReadStatus; }
    // How many blocks the last MaketheDesignfromBytes left out.
    int LeftOutCount() const { return leftOutCount; }

    // The block's outline point bytes back into its path; false when they
    // give no path.
    static bool GetPLTPathfromBytes(linecurvepathitem* block);

    // The machine's counter answer read against the design: each text block
    // with a counter and the value the answer gives it, 4 bytes per block in
    // list order (the barcode printer takes none; blocks the answer is too
    // short for are left out). Values above int's range stay at the top.
    static QList<QPair<textpathitem*, int>> CounterValuesFor(designobj* design, const QByteArray& bytes);
    // Gives each of those blocks its value. Always true.
    static bool AssignCounterValues(designobj* design, const QByteArray& bytes);

private:
    TextLayout& layout;
    StreamRefusal& refusal;
    StreamReadStatus lastReadStatus = StreamReadStatus::Refused;
    int leftOutCount = 0;
};

#endif
