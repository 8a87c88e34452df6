/*
 * Builds an XML document by appending to one byte buffer. A stack of open elements supplies both
 * the indentation and the end tags still owed. Each element first passes through beginChild, which
 * lays out the line and marks the parent as having children; lists then go onto the stack until
 * endList pops them. startDocument has to come first, since it pushes the root, and finish comes
 * last, closing what is open and giving the buffer away.
 */
#include "xmlbodywriter.h"

#include "createmachinexml.h"

XmlBodyWriter::XmlBodyWriter(int expectedBytes)
{
    if (expectedBytes > 0)
        m_bytes.reserve(expectedBytes);
}

void XmlBodyWriter::startDocument(const QString& rootName)
{
    const QByteArray root = rootName.toUtf8();
    m_bytes += "<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE ";
    m_bytes += root;
    m_bytes += ">\n";
    startTag(root.constData(), root.size());
    m_open.push_back(Open { root, true, false });
}

void XmlBodyWriter::beginChild()
{
    if (m_open.empty())
        return;
    Open& parent = m_open.back();
    const bool first = !parent.hasChildren;
    parent.hasChildren = true;
    // A list's first child follows its start tag directly.
    if (first && !parent.isRoot)
        return;
    // The root's start tag is written without a line break, so that endList can still shorten it
    // to the empty form.
    if (first)
        m_bytes += '\n';
    // The stack size is the child's level: one space below the root, two inside a list there.
    m_bytes.append(int(m_open.size()), ' ');
}

// Tag names are written unescaped, so callers must pass valid XML names.
void XmlBodyWriter::startTag(const char* tag, int length)
{
    m_bytes += '<';
    m_bytes.append(tag, length);
    m_bytes += '>';
}

void XmlBodyWriter::endTag(const char* tag, int length)
{
    m_bytes += "</";
    m_bytes.append(tag, length);
    m_bytes += ">\n";
}

void XmlBodyWriter::textElement(QLatin1String tag, const QString& value)
{
    beginChild();
    startTag(tag.data(), tag.size());
    appendEscaped(value);
    endTag(tag.data(), tag.size());
}

void XmlBodyWriter::textElement(const QByteArray& tag, const QString& value)
{
    beginChild();
    startTag(tag.constData(), tag.size());
    appendEscaped(value);
    endTag(tag.constData(), tag.size());
}

void XmlBodyWriter::plainElement(QLatin1String tag, const QByteArray& value)
{
    beginChild();
    startTag(tag.data(), tag.size());
    m_bytes += value;
    endTag(tag.data(), tag.size());
}

void XmlBodyWriter::startList(QLatin1String tag)
{
    beginChild();
    startTag(tag.data(), tag.size());
    // Pushed only after beginChild, which must see the parent on top of the stack, not the list
    // itself.
    m_open.push_back(Open { QByteArray(tag.data(), tag.size()), false, false });
}

void XmlBodyWriter::endList()
{
    if (m_open.empty())
        return;
    // A copy, because pop_back destroys the entry while its tag is still needed.
    const Open list = m_open.back();
    m_open.pop_back();
    if (list.isRoot) {
        if (!list.hasChildren) {
            // <Root/> for a root without children.
            m_bytes.chop(1);
            m_bytes += "/>\n";
            return;
        }
    } else if (list.hasChildren) {
        // With the list popped, the size is the list's own level, so the end tag lines up with its
        // start. A childless list closes on the same line without indent.
        m_bytes.append(int(m_open.size()), ' ');
    }
    endTag(list.tag.constData(), list.tag.size());
}

QByteArray XmlBodyWriter::finish()
{
    while (!m_open.empty())
        endList();
    QByteArray bytes;
    // The swap hands over the buffer without copying and leaves the writer empty.
    bytes.swap(m_bytes);
    return bytes;
}

void XmlBodyWriter::appendEscaped(const QString& text)
{
    const QString value = createmachinexml::xmlSafeText(text);
    // Marks where this value begins, so the look-back for "]]" counts only its own bytes.
    const int start = m_bytes.size();
    const QChar* units = value.constData();
    const int length = value.size();
    const auto needsCare = [](ushort unit) {
        return unit >= 0x80 || unit == '<' || unit == '&' || unit == '>' || unit == '\r';
    };
    for (int i = 0; i < length;) {
        // A run of plain ASCII, copied at once.
        int end = i;
        while (end < length && !needsCare(units[end].unicode()))
            ++end;
        if (end > i) {
            const int at = m_bytes.size();
            m_bytes.resize(at + (end - i));
            char* out = m_bytes.data() + at;
            for (int k = i; k < end; ++k)
                *out++ = char(units[k].unicode());
            i = end;
            continue;
        }
        const ushort unit = units[i].unicode();
        if (unit >= 0x80) {
            // A run of other characters, converted at once.
            while (end < length && units[end].unicode() >= 0x80)
                ++end;
            // Both halves of a surrogate pair are above 0x80, so a run never splits one.
            m_bytes += QStringView(units + i, end - i).toUtf8();
            i = end;
            continue;
        }
        switch (unit) {
        case '<':
            m_bytes += "&lt;";
            break;
        case '&':
            m_bytes += "&amp;";
            break;
        case '>':
            // Only "]]>" would end text early for some readers.
            if (m_bytes.size() - start >= 2 && m_bytes.endsWith("]]"))
                m_bytes += "&gt;";
            else
                m_bytes += '>';
            break;
        default:
            // A bare carriage return would be read back as a line feed.
            m_bytes += "&#xd;";
            break;
        }
        ++i;
    }
}
