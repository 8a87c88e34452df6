#ifndef XMLBODYWRITER_H
#define XMLBODYWRITER_H

#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <vector>

// Writes an XML file straight into one byte buffer, element by element, in
// the layout the program's files have always had, so files written before
// and after compare equal byte for byte:
//   <?xml version='1.0' encoding='UTF-8'?>
//   <!DOCTYPE Root>
//   <Root>
//    <Value>text</Value>
//    <List><Item>...
//     <Item>...
//    </List>
//   </Root>
// The root's children start on a line of their own; a list's first child
// follows its start tag on the same line (lists were written with an empty
// text first). One space of indent per level. In text, "<" and "&" are
// escaped, ">" only after "]]", carriage returns as "&#xd;"; quotes stay as
// they are. Characters XML cannot hold are replaced first (see
// createmachinexml::xmlSafeText). UTF-8 throughout.
//
// A buffer of the expected size is taken once at the start; nothing is
// built besides the bytes.
class XmlBodyWriter
{
public:
    explicit XmlBodyWriter(int expectedBytes = 0);

    // The declaration, the DOCTYPE and the root's start tag.
    void startDocument(const QString& rootName);
    // <tag>value</tag>; value is any text.
    void textElement(QLatin1String tag, const QString& value);
    void textElement(const QByteArray& tag, const QString& value);
    // <tag>value</tag> for a value that is plain ASCII without "<", "&",
    // ">" or carriage returns (numbers, flags, times).
    void plainElement(QLatin1String tag, const QByteArray& value);
    // A list element: its children follow until endList().
    void startList(QLatin1String tag);
    void endList();
    // Closes what is still open (the root last) and hands the bytes over.
    QByteArray finish();

    int size() const { return m_bytes.size(); }

private:
    struct Open
    {
        QByteArray tag;
        bool isRoot;
        bool hasChildren;
    };

    // Indent and line break before a child of the innermost open element.
    void beginChild();
    void startTag(const char* tag, int length);
    void endTag(const char* tag, int length);
    void appendEscaped(const QString& value);

    QByteArray m_bytes;
    std::vector<Open> m_open;
};

#endif
