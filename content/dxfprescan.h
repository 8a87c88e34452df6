#ifndef DXFPRESCAN_H
#define DXFPRESCAN_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

#include "logoplacement.h"

// Keeps dxflib's stream reader to what it reads safely. It reads a line at a
// time into 1024 bytes: a longer line leaves the stream failed but never at
// its end, and the reader loops for ever. Its group codes and counts are read
// with strtol, which skips every C blank (form feed and vertical tab too).
//
// check() refuses what is not DXF text before dxflib sees it. For the rest,
// repairForDxflib() reads every line as dxflib will (the same line ends,
// the same blanks, the same chunk length) and mends:
// - lines longer than dxflib reads whole, cut to what it reads (a DXF
//   string may hold up to 2049 characters; the outline never needs them);
// - group-code lines whose number starts after other blanks than spaces and
//   tabs, written as the plain number dxflib takes from them;
// - dxflib sizes its arrays by the counts an entity declares (LWPOLYLINE
//   vertices, SPLINE knots, control and fit points, LEADER vertices) and
//   reports every declared slot: a count larger than what follows exhausts
//   memory, overflows the array's size or adds phantom points at the origin.
//   Each such count is set to the number of values that really follow it;
//   in other places a count larger than the file could hold is cut down;
// - a block definition without its end marker would swallow the rest of the
//   drawing: one is added where its section ends;
// - a number read from nothing but blanks is left unset by dxflib's stream
//   reads, so the point took whatever the memory held: such a value of a
//   numeric group code is written as 0, which any other unreadable number
//   gives.
// Bytes that need nothing are returned shared, not copied.
class dxfprescan
{
public:
    // Characters of a line dxflib reads whole (its buffer less the end).
    static constexpr int LibraryLineLength = 1023;
    // Longest line DXF text holds: strings up to 2049 characters.
    static constexpr int MaximumLineLength = 2049;

    // Ok for bytes that may be DXF text, else why not (details in *detail):
    // empty, over the size limit, binary DXF, NUL bytes or a line longer than
    // MaximumLineLength (carriage return not counted).
    static LogoImportStatus check(const QByteArray& bytes, QString* detail = nullptr);

    // Only for bytes check() let through. Each line cut is told in *notes.
    static QByteArray repairForDxflib(const QByteArray& bytes, QStringList* notes = nullptr);

    // What the repair changes: the text from an offset (the key) to `end`
    // is replaced by `text` (an insertion when end is the offset). Edits
    // never reach past the line feed of the line they start in.
    struct Edit
    {
        qint64 end;
        QByteArray text;
    };
    using Edits = std::map<qint64, Edit>;

    // The check and the repair in one walk over text that may come in
    // chunks (a file read a chunk at a time, never held whole): the chunks
    // in order, then finish(). status() then tells what check() would, and
    // edits() what repairForDxflib() would change (meaningful only when
    // the status is Ok). Each line cut is told in *notes.
    class Plan
    {
    public:
        explicit Plan(QStringList* notes = nullptr);
        ~Plan();
        Plan(const Plan&) = delete;
        Plan& operator=(const Plan&) = delete;

        void addChunk(const char* data, int size);
        void finish();
        // Bytes seen so far.
        qint64 size() const { return m_size; }
        LogoImportStatus status(QString* detail = nullptr) const;
        const Edits& edits() const;

    private:
        struct Walk;
        void refuse(LogoImportStatus status, const QString& why);
        void refuseLongLine(qint64 length);
        void wholeLine(const char* text, int begin, int length);
        void endCarriedLine();

        std::unique_ptr<Walk> m_walk;
        std::map<LogoImportStatus, QString> m_refusals;
        qint64 m_size = 0;
        long long m_lines = 0;
        // A line that runs on past the chunk that holds its start.
        QByteArray m_carry;
        QByteArray m_head;
        qint64 m_carryBegin = -1;
        qint64 m_longLine = -1; // its length once past any line's
        bool m_longLineEndsInReturn = false;
        bool m_endsInFeed = false;
    };

    // Applies edits to text that comes in chunks of whole lines, in order.
    class EditCursor
    {
    public:
        explicit EditCursor(const Edits& edits)
            : m_edits(edits)
            , m_next(edits.begin())
        {
        }
        // Whether an edit starts before the offset `end`.
        bool editsWithin(qint64 end) const;
        // Appends the text [begin, end) (file offsets; `text` holds it),
        // edited, to *out.
        void apply(const char* text, qint64 begin, qint64 end, QByteArray* out);

    private:
        const Edits& m_edits;
        Edits::const_iterator m_next;
        qint64 m_copied = 0;
    };
    static QByteArray applyEdits(const QByteArray& bytes, const Edits& edits);

    // Whether dxflib reads the group-code line [begin, end) (no line feed)
    // of repaired text as a handle (5), an owner (330), a subclass marker
    // (100) or an entity's layer (8). dxflib keeps each such value, but only
    // for the attributes (the outline draws every layer alike and reads only
    // whether an entity lies in paper space), dictionaries, extension records
    // and arc-aligned texts: no outline needs them.
    static bool codeUnusedByOutline(const char* begin, const char* end);

    // Nearly every group-code line is one to four digits straight before
    // its line feed, which dxflib and the walks here read as that number,
    // written plainly. For such a line starting at `line` (ending before
    // `end`) sets *code and *next (where the next line starts); false for
    // any other line, which is read the long way.
    static bool shortCodeLine(const char* line, const char* end, unsigned int* code, const char** next)
    {
        const char* p = line;
        unsigned int number = 0;
        while (p < end && p - line < 4 && static_cast<unsigned char>(*p - '0') < 10)
            number = number * 10 + unsigned(*p++ - '0');
        if (p == line || p == end || *p != '\n')
            return false;
        *code = number;
        *next = p + 1;
        return true;
    }
    static bool codeUnusedByOutline(unsigned int code) { return code == 5 || code == 8 || code == 100 || code == 330; }
};

#endif
