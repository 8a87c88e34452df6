/*
 * Builds the machine file as a DOM tree and also holds the helpers that turn values, names and
 * paths into the forms the XML files use. For a machine, CreateMXML checks the name,
 * createMachinePropXML fills the tree from the getters, serialise turns it into UTF-8 bytes and
 * saveFile replaces the file on disk. Text values pass through xmlSafeText on their way into the
 * tree, and root names through rootName. The outcome of the latest saveFile call is kept in one
 * string shared by the whole process.
 */
#include "createmachinexml.h"

#include "safefilename.h"

#include <QDebug>
#include <QTextStream>
#include <QXmlStreamReader>

#include "checkedfile.h"
#include "globals.h"
#include "machineaxis.h"
#include "machinetype.h"
#include "xmlfileslog.h"

namespace {

constexpr ushort ReplacementCharacter = 0xFFFD;

// Judges a single UTF-16 unit. The gap between 0xD7FF and 0xE000 holds the surrogates, so half of
// a pair is refused here; callers must recognise whole pairs before asking.
bool isXmlCharacter(ushort unit)
{
    return unit == 0x9 || unit == 0xA || unit == 0xD || (unit >= 0x20 && unit <= 0xD7FF)
        || (unit >= 0xE000 && unit <= 0xFFFD);
}

// Asks Qt's own reader whether name is an XML name. Colons are refused too:
// they would make the root a namespace prefix for any reader that expects
// namespaces.
bool isXmlName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char(':')))
        return false;
    // The name is tried out as an empty element. Comparing the name read back with the one given
    // catches text that parses well but is more than a name: 'A b="1"' gives a good element, yet
    // its name is only "A".
    QXmlStreamReader reader(QLatin1Char('<') + name + QLatin1String("/>"));
    reader.setNamespaceProcessing(false);
    bool seen = false;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            if (seen || reader.qualifiedName() != name)
                return false;
            seen = true;
        }
    }
    // The loop has run to the end of the input, so an error after the start tag also counts
    // against the name.
    return seen && !reader.hasError();
}

QString withoutSpaces(QString name) { return name.replace(QLatin1Char(' '), QLatin1Char('_')); }

}

createmachinexml::createmachinexml(QObject* parent)
    : QObject(parent)
{
}

createmachinexml::~createmachinexml() = default;

void createmachinexml::addtextelement(QDomDocument& doc, QDomElement& parent, const QString& tag, const QString& value)
{
    QDomElement element = doc.createElement(tag);
    parent.appendChild(element);
    element.appendChild(doc.createTextNode(xmlSafeText(value)));
}

QDomElement createmachinexml::addchildelement(QDomDocument& doc, QDomElement& parent, const QString& tag,
                                              const QString& value)
{
    // The element is hung into the tree before its text is added. This works because QDomElement
    // is a handle to a shared node, not a copy of it.
    QDomElement element = doc.createElement(tag);
    parent.appendChild(element);
    element.appendChild(doc.createTextNode(xmlSafeText(value)));
    return element;
}

QString createmachinexml::boolText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// Fixed notation with a point as decimal sign whatever the locale, rounded to the given decimals:
// 1.5 becomes "1.5000" and 0.00001 becomes "0.0000" with the default four.
QString createmachinexml::realText(double value, int decimals) { return QString::number(value, 'f', decimals); }

QString createmachinexml::timeText(const QTime& value)
{
    // An invalid time becomes empty text, which keeps it distinct from midnight, "00:00:00".
    return value.isValid() ? value.toString(QStringLiteral("HH:mm:ss")) : QString();
}

// Works in two passes: the first looks for the first unit that must go, the second copies from
// there on. Each bad unit gives exactly one replacement, so the length never changes: "A", U+0001,
// "B" stops the first pass at index 1 and becomes "A", U+FFFD, "B".
QString createmachinexml::xmlSafeText(const QString& value)
{
    const int length = value.size();
    int i = 0;
    // Most values need nothing: hand them back untouched.
    for (; i < length; ++i) {
        const ushort unit = value.at(i).unicode();
        // A complete surrogate pair is one valid character and is stepped over as a whole. A high
        // surrogate at the very end has no partner and falls through to the test below.
        if (QChar::isHighSurrogate(unit) && i + 1 < length && QChar::isLowSurrogate(value.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        if (!isXmlCharacter(unit) || QChar::isSurrogate(unit))
            break;
    }
    if (i == length)
        return value;

    // Everything before i has passed the test and is taken over in one piece.
    QString safe = value.left(i);
    safe.reserve(length);
    for (; i < length; ++i) {
        const ushort unit = value.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < length && QChar::isLowSurrogate(value.at(i + 1).unicode())) {
            safe += value.at(i);
            safe += value.at(++i);
        } else if (isXmlCharacter(unit) && !QChar::isSurrogate(unit)) {
            safe += value.at(i);
        } else {
            safe += QChar(ReplacementCharacter);
        }
    }
    return safe;
}

// Tries the name with its spaces replaced first and repairs it only if that fails. "My Machine"
// gives "My_Machine" at once. "1 A" becomes "1_A", which starts with a digit; each character is
// fine inside a name, so only the front is mended and the result is "_1_A".
QString createmachinexml::rootName(const QString& name, const QString& fallback)
{
    const QString spaced = withoutSpaces(name);
    if (spaced.isEmpty())
        return fallback;
    if (isXmlName(spaced))
        return spaced;

    QString repaired;
    for (int i = 0; i < spaced.size(); ++i) {
        QString character(spaced.at(i));
        if (spaced.at(i).isHighSurrogate() && i + 1 < spaced.size() && spaced.at(i + 1).isLowSurrogate())
            character += spaced.at(++i);
        // The leading "_" tests the character as a later part of a name, where digits, "-" and "."
        // are allowed although they may not come first.
        repaired += isXmlName(QLatin1Char('_') + character) ? character : QStringLiteral("_");
    }
    // Now the first character is tested alone, as the start of a name. It takes two units when it
    // is a surrogate pair. at(0) is valid because spaced was not empty and each character added
    // something to repaired.
    if (!isXmlName(repaired.left(repaired.at(0).isHighSurrogate() ? 2 : 1)))
        repaired.prepend(QLatin1Char('_'));
    return isXmlName(repaired) ? repaired : fallback;
}

QString createmachinexml::machineFilePath(const QString& machineName)
{
    // Plain joining: no separator is put between folder and name, and the name is not checked
    // here. CreateMXML does that check before it asks for the path.
    return gMachineFolder + withoutSpaces(machineName) + QLatin1String(".sem");
}

QString createmachinexml::preferenceFilePath(const QString& objectName)
{
    return gSettingsFolder + withoutSpaces(objectName) + QLatin1String(".sep");
}

namespace {
// One string for all instances, made on first use. It lives outside the object because saveFile
// and lastFailure are static.
QString& lastSaveFailure()
{
    static QString failure;
    return failure;
}
}

QString createmachinexml::lastFailure() { return lastSaveFailure(); }

bool createmachinexml::saveFile(const QString& path, const QByteArray& bytes, bool privateFile)
{
    QString reason;
    // The empty permission set means that no particular permissions are asked for.
    const QFileDevice::Permissions permissions =
        privateFile ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : QFileDevice::Permissions();
    if (!CheckedFile::replace(path, bytes, &reason, QIODevice::Text, permissions)) {
        qCDebug(lcXmlFiles).noquote() << path << reason;
        lastSaveFailure() = reason;
        return false;
    }
    // Cleared after a success so that an old reason is not taken for the result of this write.
    lastSaveFailure().clear();
    return true;
}

// Replaces whatever doc held. The DOCTYPE comes with the QDomDocument constructor and takes the
// same name as the root element. The declaration must be appended before the root, since child
// nodes are written in their order.
QDomElement createmachinexml::startDocument(QDomDocument& doc, const QString& rootName)
{
    doc = QDomDocument(rootName);
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version='1.0' encoding='UTF-8'")));
    QDomElement root = doc.createElement(rootName);
    doc.appendChild(root);
    return root;
}

QByteArray createmachinexml::serialise(const QDomDocument& doc)
{
    // The declaration promises UTF-8, so the bytes are UTF-8 whatever the
    // locale says. Streamed straight into bytes: a large design is not held
    // a second time as one huge string.
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    stream.setCodec("UTF-8");
    doc.save(stream, 1);
    // QTextStream keeps a buffer of its own; without the flush the end of the document could be
    // missing from bytes.
    stream.flush();
    return bytes;
}

// The machine must not be null. The root is named after the machine, or "Machine" when no usable
// name comes out, so the root name differs from file to file.
QByteArray createmachinexml::createMachinePropXML(machinetype* mymachine)
{
    QDomDocument doc;
    QDomElement root = startDocument(doc, rootName(mymachine->MachineName(), QStringLiteral("Machine")));
    machinetype& m = *mymachine;
    const auto add = [&](const char* tag, const QString& value) {
        addtextelement(doc, root, QString::fromLatin1(tag), value);
    };
    const auto number = [](int value) { return QString::number(value); };

    add("SystemLanguage", boolText(m.IsSystemLanguage()));
    add("HomeAfterJogging", boolText(m.HomeAfterJogging()));
    add("HomeAfterOperation", boolText(m.HomeAfterOperation()));
    add("HomeAlongAxis", number(m.HomeAlongAxis()));
    add("HomeAtMachineStartup", boolText(m.HomeAtMachineStartup()));
    add("HomeBeforeOperation", boolText(m.HomeBeforeOperation()));
    add("HometoSensors", boolText(m.HometoSensors()));
    add("EnableEMSTOP", boolText(m.EnableHaltFirstPoint()));
    add("MotorPower", boolText(m.MotorPower()));
    // The name is stored with its spaces here, while the root carries the changed form: "My Laser"
    // stands under the root "My_Laser".
    add("MachineName", m.MachineName());
    add("MachineType", number(m.MachineType()));
    add("NumberofAxis", number(m.NumberofAxis()));
    add("InputRecMode", boolText(m.IsInputRecieveMode()));
    add("SerialRecMode", number(int(m.TypeofComnPort())));
    add("DesignForceCode", boolText(m.IsDesignForceCode()));
    add("CSVMarkingMode", boolText(m.IsCSVMarkingMode()));
    add("MarkingHEAD", m.MarkingHeadName());
    add("ControllerName", m.ControllerName());
    add("DeviceName", m.DeviceName());
    add("HeadType", number(m.MarkingHeadType()));
    add("ControlType", number(m.ControllerType()));
    add("Devtype", number(m.DeviceType()));
    add("ConnectAtStart", boolText(m.IsConnectatStart()));
    add("SaveAtClosing", boolText(m.IsShowMacTime()));
    add("SaveAtSending", boolText(m.IsSaveAtSending()));
    add("DeviceSSID", m.DeviceSSID());
    add("DevicePassword", m.DevicePassword());
    add("DeviceIPAdd", m.DeviceIPAddress());
    // The tags LastSSID and LastIPAdd hold what DeviceUUID() and UUIDResetPassword() return, so
    // searching for a getter by its tag name finds nothing. Renaming a tag changes the file
    // format.
    add("LastSSID", m.DeviceUUID());
    add("LastIPAdd", m.UUIDResetPassword());
    add("LastDesign", m.LastDesignName());
    add("DeviceChannel", number(m.DeviceChannel()));
    add("SerialPort", m.SerialPort());
    add("DotDistance", realText(m.DotDistance()));
    add("DotRepeat", number(m.DotRepeat()));
    add("MarkRepeat", number(m.Repeat()));
    add("MarkSpeed", number(m.MarkSpeed()));
    add("MoveSpeed", number(m.MoveSpeed()));
    add("ONDelay", number(m.ONDelay()));
    add("OFFDelay", number(m.OFFDelay()));
    add("StylusType", number(m.StylusType()));
    add("OnlyOneMarking", boolText(m.IsOnlyOneMarking()));
    add("BlockSpacing", realText(m.BlockSpacing()));

    // Axes are written in the order of Axes(), without an index; a machine with no axes still gets
    // an empty "Axes" element.
    QDomElement axes = addchildelement(doc, root, QStringLiteral("Axes"), QString());
    for (machineaxis* axis : m.Axes())
        createaxis(axis, doc, axes);
    return serialise(doc);
}

// doc and blockElement are passed by value, but both are handles to shared nodes, so the new
// "Axis" ends up in the caller's tree.
void createmachinexml::createaxis(machineaxis* myaxis, QDomDocument doc, QDomElement blockElement)
{
    QDomElement axis = addchildelement(doc, blockElement, QStringLiteral("Axis"), QString());
    machineaxis& a = *myaxis;
    addtextelement(doc, axis, QStringLiteral("Backlash"), realText(a.Backlash()));
    addtextelement(doc, axis, QStringLiteral("DistPerRev"), realText(a.DistPerRev()));
    addtextelement(doc, axis, QStringLiteral("MaxSize"), realText(a.MaxSize()));
    addtextelement(doc, axis, QStringLiteral("PulleyDia"), realText(a.PulleyDia()));
    addtextelement(doc, axis, QStringLiteral("ReductionRatio"), realText(a.ReductionRatio()));
    addtextelement(doc, axis, QStringLiteral("ReverseDirection"), boolText(a.ReverseDirection()));
    addtextelement(doc, axis, QStringLiteral("RoleofAxis"), QString::number(a.RoleofAxis()));
    addtextelement(doc, axis, QStringLiteral("StepsperRevolution"), realText(a.StepsperRevolution()));
    addtextelement(doc, axis, QStringLiteral("ResetforHOME"), boolText(a.IsResetCurPosAsHome()));
}

// The check is made on the name with its spaces replaced, the same form machineFilePath puts on
// disk. A refused name returns before saveFile runs, so lastFailure() still describes the previous
// write.
bool createmachinexml::CreateMXML(machinetype* mymachine)
{
    // The machine name can come from the machine itself; it must never
    // lead the file out of the Machine folder.
    if (!isSafeFileName(withoutSpaces(mymachine->MachineName()))) {
        qCDebug(lcXmlFiles) << "Machine file not written: the machine name is not a usable file name";
        return false;
    }
    // The machine file holds the Wi-Fi and unlock passwords.
    return saveFile(machineFilePath(mymachine->MachineName()), createMachinePropXML(mymachine), true);
}
