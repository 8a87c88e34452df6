/*
 * Reads XML into a DOM tree and picks values out of it by element name, up to a whole machine with
 * its axes. Bytes come from a size-limited file read or straight from the caller, pass through a
 * stream walker that feeds a tree builder, and end as the document this object holds. The readtag
 * functions then search below an element, either by walking the tree at each call or through a
 * TagIndex built once. Missing or unreadable numbers become 0, and a machine that cannot be read
 * becomes one with default values. The clock behind missing times is shared by the whole program.
 */
#include "readallxml.h"

#include <QDebug>
#include <QXmlStreamReader>

#include <cmath>

#include "boundedfile.h"
#include "machineaxis.h"
#include "machinetype.h"
#include "xmlfileslog.h"
#include "xmlstreamwalker.h"

namespace {

// One clock for all readers, kept inside a function so that it exists by its first use whatever
// the order of static initialisation. Nothing locks it, so set it before other threads read times.
std::function<QTime()>& clockFunction()
{
    static std::function<QTime()> clock;
    return clock;
}

// Calls visit(element) for each element below parent in document order,
// walked without recursion, until visit returns true.
template <class Visit>
void walkBelow(const QDomElement& parent, Visit visit)
{
    if (parent.isNull())
        return;
    QDomNode node = parent.firstChild();
    while (!node.isNull()) {
        if (node.isElement() && visit(node.toElement()))
            return;
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        for (;;) {
            // Reached by climbing back up: without this stop the walk would go on to the siblings
            // of parent, outside the part asked for.
            if (node == parent)
                return;
            const QDomNode next = node.nextSibling();
            if (!next.isNull()) {
                node = next;
                break;
            }
            node = node.parentNode();
            if (node.isNull())
                return;
        }
    }
}

// The first element named tag below parent in document order.
QDomElement firstElementBelow(const QDomElement& parent, const QString& tag)
{
    // Stays null when nothing matches, which the callers take as a missing element.
    QDomElement found;
    walkBelow(parent, [&](const QDomElement& element) {
        if (element.nodeName() != tag)
            return false;
        found = element;
        return true;
    });
    return found;
}

QString firstChildText(const QDomElement& element)
{
    // A null element has a null first child, so a missing element, an empty one and one that
    // begins with a child element all give a null string. In <a>x<b/>y</a> the value is "x".
    const QDomNode child = element.firstChild();
    return child.isText() ? child.nodeValue() : QString();
}

// Builds the tree the walk describes.
class DomBuilder : public XmlStreamSink
{
public:
    DomBuilder()
        : current(document)
    {
    }

    void startElement(const QXmlStreamReader& reader, int) override
    {
        QDomElement element = document.createElement(reader.qualifiedName().toString());
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& attribute : attributes)
            element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        // QDomNode is a handle to a shared node, so moving current down to the new element makes
        // later text and children land inside it. endElement moves it back up by one level, which
        // keeps it in step with the nesting.
        current.appendChild(element);
        current = element;
    }
    void text(const QString& characters, int) override { current.appendChild(document.createTextNode(characters)); }
    void endElement(int) override { current = current.parentNode(); }
    bool wantsText(int) const override { return true; }

    // Must stay declared before current, which is initialised from it.
    QDomDocument document { QString() }; // a default-constructed document has no node to append to
    QDomNode current;
};

}

readallxml::readallxml(QObject* parent)
    : QObject(parent)
{
}

readallxml::~readallxml() = default;

void readallxml::setClock(std::function<QTime()> clock) { clockFunction() = std::move(clock); }

QTime readallxml::clockTime()
{
    // An empty function, the state before setClock is called, means the system's time.
    const std::function<QTime()>& clock = clockFunction();
    return clock ? clock() : QTime::currentTime();
}

bool readallxml::loadFileBytes(const QString& path, QByteArray* bytes, qint64 maxBytes)
{
    QString reason;
    // Recorded for success as well, so the status tells about the latest file read.
    lastStatus = BoundedFile::read(path, maxBytes, bytes, &reason);
    if (lastStatus != BoundedFile::ReadStatus::Ok) {
        qCDebug(lcXmlFiles).noquote() << "Cannot read" << path << ":" << reason;
        failure = BoundedFile::readFailureText(path, reason);
        return false;
    }
    return true;
}

void readallxml::logDefaults(const char* what, const QString& where)
{
    qCDebug(lcXmlFiles).noquote() << "Using the default" << what << "in place of" << where;
}

QDomElement readallxml::readxmlroot(QString path, bool* loaded)
{
    QByteArray bytes;
    if (!loadFileBytes(path, &bytes)) {
        // Drops the tree of an earlier read, so that a failed one does not leave old values
        // behind.
        document = QDomDocument();
        if (loaded)
            *loaded = false;
        return QDomElement();
    }
    return readxmlbytes(bytes, loaded);
}

QDomElement readallxml::readxmlbytes(const QByteArray& bytes, bool* loaded)
{
    return parse(bytes, loaded, MaxFileBytes, MaxNodes);
}

QDomElement readallxml::parse(const QByteArray& bytes, bool* loaded, int maxBytes, int maxNodes, int maxBlocks)
{
    // Both the flag and the document are reset before the walk, so the failing return below needs
    // no cleanup of its own.
    if (loaded)
        *loaded = false;
    document = QDomDocument();
    // Built from Qt's stream reader rather than QDomDocument::setContent:
    // the DOM parser drops whitespace-only text (a scanner prefix of one
    // space, a serial command of "\r\n") and recurses once per nesting level.
    DomBuilder builder;
    if (!XmlStreamWalker::walk(bytes, { maxBytes, maxNodes, maxBlocks }, &builder, &failure))
        return QDomElement();
    // Copies a handle, not the tree: the nodes stay alive through this member once the builder is
    // gone.
    document = builder.document;
    if (loaded)
        *loaded = true;
    return document.documentElement();
}

namespace {

double finiteReal(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QTime elementTime(const QDomElement& element)
{
    // A missing element takes the clock's time, while one that is present but empty means no time.
    // Text that does not fit the pattern, such as "25:00:00", gives an invalid QTime too.
    if (element.isNull())
        return readallxml::clockTime();
    const QString text = firstChildText(element);
    if (text.isEmpty())
        return QTime();
    return QTime::fromString(text, QStringLiteral("hh:mm:ss"));
}

} // namespace

// Walks the whole subtree once and keeps the first element of a name in document order, the same
// one firstElementBelow would find. Worth building when many names are read from one parent, since
// the overloads that take an element walk again for each name.
readallxml::TagIndex::TagIndex(const QDomElement& parent)
{
    walkBelow(parent, [this](const QDomElement& element) {
        const QString name = element.nodeName();
        if (!first.contains(name))
            first.insert(name, element);
        // Returning true would end the walk at the first element.
        return false;
    });
}

// Searches at any depth, not just among the direct children, so with a repeated name the first in
// document order wins.
QString readallxml::readtagstring(QDomElement parent, QString tag)
{
    return firstChildText(firstElementBelow(parent, tag));
}

QString readallxml::readtagstring(const TagIndex& index, const QString& tag)
{
    return firstChildText(index.element(tag));
}

// The whole text must be a decimal number that fits an int: "12.5" and "" both give 0.
int readallxml::readtagint(QDomElement parent, QString tag) { return readtagstring(parent, tag).toInt(nullptr, 10); }

int readallxml::readtagint(const TagIndex& index, const QString& tag)
{
    return readtagstring(index, tag).toInt(nullptr, 10);
}

double readallxml::readtagfloat(QDomElement parent, QString tag) { return finiteReal(readtagstring(parent, tag)); }

double readallxml::readtagfloat(const TagIndex& index, const QString& tag)
{
    return finiteReal(readtagstring(index, tag));
}

// long has 32 bits on Windows and 64 on most other desktop systems, so 3000000000 reads as 0 on
// the former.
long readallxml::readtaglong(QDomElement parent, QString tag) { return readtagstring(parent, tag).toLong(nullptr, 10); }

QTime readallxml::readtagtime(QDomElement parent, QString tag) { return elementTime(firstElementBelow(parent, tag)); }

QTime readallxml::readtagtime(const TagIndex& index, const QString& tag) { return elementTime(index.element(tag)); }

// Returns a new machine that the caller must delete, and not null on a failed read. A default
// machine therefore looks like a result; the recorded status and failure text tell the two apart.
machinetype* readallxml::readmachinexml(QString filename)
{
    QByteArray bytes;
    if (!loadFileBytes(filename, &bytes, BoundedFile::MachineLimit)) {
        logDefaults("machine", filename);
        return new machinetype;
    }
    return readmachinebytes(bytes);
}

machinetype* readallxml::readmachinebytes(const QByteArray& bytes)
{
    // Made before parsing so that the failure path can return it with its defaults untouched.
    machinetype* machine = new machinetype;
    bool loaded = false;
    const QDomElement root = readxmlbytes(bytes, &loaded);
    if (!loaded) {
        logDefaults("machine", QStringLiteral("a machine file that does not parse"));
        return machine;
    }

    machinetype& m = *machine;
    const auto flag = [&root](const char* tag) { return readtagint(root, QString::fromLatin1(tag)) != 0; };
    const auto integer = [&root](const char* tag) { return readtagint(root, QString::fromLatin1(tag)); };
    const auto text = [&root](const char* tag) { return readtagstring(root, QString::fromLatin1(tag)); };
    const auto real = [&root](const char* tag) { return readtagfloat(root, QString::fromLatin1(tag)); };

    // From here on the defaults are overwritten even where the file has no such element: a missing
    // one is set as false, 0 or an empty string.
    m.SetSystemLanguage(flag("SystemLanguage"));
    m.SetHomeAfterJogging(flag("HomeAfterJogging"));
    m.SetHomeAfterOperation(flag("HomeAfterOperation"));
    m.SetHomeAlongAxis(integer("HomeAlongAxis"));
    m.SetHomeAtMachineStartup(flag("HomeAtMachineStartup"));
    m.SetHomeBeforeOperation(flag("HomeBeforeOperation"));
    m.SetHometoSensors(flag("HometoSensors"));
    m.SetEnableHaltFirstPoint(flag("EnableEMSTOP"));
    m.SetMotorPower(flag("MotorPower"));
    m.SetMachineName(text("MachineName"));
    m.SetMachineType(static_cast<machinetype::typeofmach>(integer("MachineType")));
    m.SetNumberofAxis(integer("NumberofAxis"));
    m.SetInputRecieveMode(flag("InputRecMode"));
    m.SetTypeofComnPort(integer("SerialRecMode") != 0);
    m.SetDesignForceCode(flag("DesignForceCode"));
    m.SetCSVMarkingMode(flag("CSVMarkingMode"));
    m.SetMarkingHeadName(text("MarkingHEAD"));
    m.SetControllerName(text("ControllerName"));
    m.SetDeviceName(text("DeviceName"));
    m.SetMarkingHeadType(integer("HeadType"));
    m.SetControllerType(integer("ControlType"));
    m.SEtDeviceType(integer("Devtype"));
    m.SetConnectatStart(flag("ConnectAtStart"));
    m.SetShowMacTime(flag("SaveAtClosing"));
    m.SetSaveAtSending(flag("SaveAtSending"));
    m.SetDeviceSSID(text("DeviceSSID"));
    m.SetDevicePassword(text("DevicePassword"));
    m.SetDeviceIPAddress(text("DeviceIPAdd"));
    // Element and setter names do not match throughout: "LastSSID" goes to SetDeviceUUID and
    // "LastIPAdd" to SetUUIDResetPassword, as "SaveAtClosing" goes to SetShowMacTime above. Trace
    // a value by its setter, not by its element name.
    m.SetDeviceUUID(text("LastSSID"));
    m.SetUUIDResetPassword(text("LastIPAdd"));
    m.setLastDesignName(text("LastDesign"));
    m.SetDeviceChannel(integer("DeviceChannel"));
    m.SetSerialport(text("SerialPort"));
    m.SetDotDistance(real("DotDistance"));
    m.SetDotRepeat(integer("DotRepeat"));
    m.SetMarkingRepeat(integer("MarkRepeat"));
    m.SetMarkingSpeed(integer("MarkSpeed"));
    m.SetMovingSpeed(integer("MoveSpeed"));
    m.SetOndelayStylus(integer("ONDelay"));
    m.SetOffdelayStylus(integer("OFFDelay"));
    m.SetStylusType(integer("StylusType"));
    m.SetOnlyOneMarking(flag("OnlyOneMarking"));
    m.SetBlockSpacing(real("BlockSpacing"));

    // Only the direct "Axis" children of the first direct "Axes" child count.
    QList<machineaxis*> axes;
    // Without an "Axes" element this is null, its own search gives null as well, and the loop is
    // skipped with axes left empty.
    const QDomElement axesElement = root.firstChildElement(QStringLiteral("Axes"));
    for (QDomElement element = axesElement.firstChildElement(QStringLiteral("Axis")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("Axis"))) {
        // Searching from element and not from root gives the axis its own values; from root, all
        // axes would get those of the first.
        machineaxis* axis = new machineaxis;
        axis->SetBacklash(readtagfloat(element, QStringLiteral("Backlash")));
        axis->SetDistPerRev(readtagfloat(element, QStringLiteral("DistPerRev")));
        axis->SetMaxSize(readtagfloat(element, QStringLiteral("MaxSize")));
        axis->SetPulleyDiameter(readtagfloat(element, QStringLiteral("PulleyDia")));
        axis->SetReductionRatio(readtagfloat(element, QStringLiteral("ReductionRatio")));
        axis->SetReverseDirection(readtagint(element, QStringLiteral("ReverseDirection")) != 0);
        axis->SetRoleofAxis(static_cast<machineaxis::axisroles>(readtagint(element, QStringLiteral("RoleofAxis"))));
        axis->SetSteps(readtagfloat(element, QStringLiteral("StepsperRevolution")));
        axis->SetResetCurPosAsHome(readtagint(element, QStringLiteral("ResetforHOME")) != 0);
        axes << axis;
    }
    // No axis in the file keeps the two default axes rather than leaving a
    // machine that cannot mark anything. The stored number of axes is kept
    // as the file says, whatever number of axis elements it holds.
    const int numberOfAxes = m.NumberofAxis();
    // The number was taken beforehand and is put back after the swap: a file that says 4 but holds
    // two Axis elements ends with 4.
    m.ReplaceAxes(axes);
    m.SetNumberofAxis(numberOfAxes);
    return machine;
}
