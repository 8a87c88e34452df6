#ifndef XMLSTREAMWALKER_H
#define XMLSTREAMWALKER_H

#include <QByteArray>
#include <QString>

#include <atomic>

class QXmlStreamReader;

// What a walk reports: each element as it opens and closes, and each text
// node it keeps (see XmlStreamWalker for which text is kept). Depths count
// from 1, the root.
class XmlStreamSink
{
public:
    virtual ~XmlStreamSink() = default;
    virtual void startElement(const QXmlStreamReader& reader, int depth);
    // A text node of the element open at depth; its characters are only
    // gathered where wantsText says so (empty elsewhere).
    virtual void text(const QString& characters, int depth);
    virtual void endElement(int depth);
    virtual bool wantsText(int depth) const;
};

// Reads XML bytes in one pass with Qt's stream reader and the checks the
// program makes on every file from outside: its size, the nesting depth,
// the number of nodes, the length of its text, how many "Block" elements a
// "Blocks" list holds (a file of many empty blocks is small on disk and huge
// once read) and whether it is well-formed. Refusal and parse errors are
// logged, never with the document's own text.
//
// Text is reported as the nodes of a tree built from the file would hold
// it: the characters between two tags form one node (comments and
// processing instructions leave no seam), whitespace-only text next to a
// child element is indentation and dropped, and a value of only whitespace
// in an element without children stays. Everything outside the root is
// passed over.
class XmlStreamWalker
{
public:
    struct Limits
    {
        int maxBytes;
        int maxNodes;
        // 0 for no limit on the blocks.
        int maxBlocks;
    };

    // False when the bytes were refused or are not well-formed XML, with the
    // reason (to be shown inside a message) in *failure; true leaves it
    // empty. A refusal can come after the sink has seen much of the file.
    // cancel, when given, is set from another thread to stop the walk (it
    // then fails).
    static bool walk(const QByteArray& bytes, const Limits& limits, XmlStreamSink* sink, QString* failure,
                     const std::atomic_bool* cancel = nullptr);
};

#endif
