// Reading XML files back: the loader and tag readers, what broken or hostile
// files give, the machine file's axes, round trips of every field, and logs.
#include <QtTest>

#include <functional>

#include "createmachinexml.h"
#include "globals.h"
#include "machineaxis.h"
#include "machinetype.h"
#include "preferencefields.h"
#include "readallxml.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "standarddesign.h"
#include "standardmach.h"
#include "testsupport.h"
#include "xmltesthelpers.h"

using preferencefields::Field;
using preferencefields::Form;
using xmltest::fileBytes;

namespace {

// The moment the readers' clock is fixed at during each test. A time value equal to it shows that
// the reader asked the clock, which the real time of day could not prove.
const QTime TestClock(13, 14, 15);

// Builds depth elements inside one another around a single "x", the outermost being the root.
// nested(2) gives "<a><a>x</a></a>".
QByteArray nested(int depth) { return QByteArray("<a>").repeated(depth) + "x" + QByteArray("</a>").repeated(depth); }

// Texts that have tripped XML code before; round trips cycle through them.
const QStringList TrickyTexts = {
    QString::fromUtf8("Zürich 名前 \xF0\x9F\x98\x80"),
    QStringLiteral("&<>\"'"),
    QStringLiteral(" "),
    QStringLiteral("\t"),
    QStringLiteral("\r\n"),
    QStringLiteral("  lead and trail  "),
    QStringLiteral("]]> <!-- x -->"),
    QStringLiteral("a\nb"),
};

// A value for every field that differs from the constructor's: negatives,
// reals that single precision cannot hold, tricky texts, null and non-null
// times.
template <class T>
void setEveryField(T& object, const QVector<Field<T>>& fields)
{
    // An untouched object supplies the constructor's values, so that flags and times can be set to
    // something else whatever their default is.
    const T defaults;
    int i = 0;
    for (const Field<T>& field : fields) {
        // The count starts at 1, so no number derived from it is zero, and the first text taken is
        // entry 1 of the list, not entry 0.
        ++i;
        const QString text = TrickyTexts.at(i % TrickyTexts.size());
        // The form must match the kind of member pointer the field holds: std::get throws
        // std::bad_variant_access when it does not. A new form needs a case here, or its fields
        // keep their defaults and the check in preferenceRoundTrip reports them.
        switch (field.form) {
        case Form::Text:
            object.*std::get<QString T::*>(field.member) = text;
            break;
        case Form::Integer:
            object.*std::get<int T::*>(field.member) = -7 * i - 3;
            break;
        case Form::Flag:
            object.*std::get<bool T::*>(field.member) = !(defaults.*std::get<bool T::*>(field.member));
            break;
        case Form::Real4:
            // Built as text first, so the value is the double nearest to a number with exactly
            // four decimals: field 12 gives -12.9012. Adding to 9000 keeps the fraction four
            // digits wide for any i below 1000.
            object.*std::get<double T::*>(field.member) = QStringLiteral("-%1.%2").arg(i).arg(9000 + i).toDouble();
            break;
        case Form::Real2:
            // The remainder keeps the fraction between 90 and 99, always two digits: field 12
            // gives -12.92. A third decimal could be lost in a two-decimal form and break the
            // exact comparison.
            object.*std::get<double T::*>(field.member) = QStringLiteral("-%1.%2").arg(i).arg(90 + i % 10).toDouble();
            break;
        case Form::IntAsReal2:
            object.*std::get<int T::*>(field.member) = -i;
            break;
        case Form::Time: {
            const QTime old = defaults.*std::get<QTime T::*>(field.member);
            // A default that is null becomes a real time and any other becomes null, so both kinds
            // can differ from the constructor's value. The odd seconds show whether they survive.
            object.*std::get<QTime T::*>(field.member) = old.isNull() ? QTime(23, 59, 7) : QTime();
            break;
        }
        case Form::Port:
            object.*std::get<quint16 T::*>(field.member) = quint16(2020 + i);
            break;
        case Form::TextList: {
            QStringList& entries = object.*std::get<QStringList T::*>(field.member);
            // Entries are replaced in place, so the constructor must already have made at least
            // listCount of them. The index at the end keeps entries distinct once the texts
            // repeat: entry 8 uses the same text as entry 0 but ends in 8.
            for (int j = 0; j < field.listCount; ++j)
                entries[j] = TrickyTexts.at(j % TrickyTexts.size()) + QString::number(j);
            break;
        }
        }
    }
}

// The first field whose values differ (exactly, reals included), or "".
template <class T>
QString firstDifference(const T& a, const T& b, const QVector<Field<T>>& fields)
{
    // Stops at the first mismatch and returns its tag, so a failed comparison with an empty string
    // prints the name of the field at fault.
    for (const Field<T>& field : fields) {
        bool same = false;
        // The visitor is instantiated for each member type, so one line compares texts, numbers,
        // times and lists with their own ==. For doubles that is exact, without the tolerance of
        // QCOMPARE.
        std::visit([&](auto member) { same = a.*member == b.*member; }, field.member);
        if (!same)
            return QString::fromLatin1(field.tag);
    }
    return QString();
}

// Every value element of the two documents holds a different text.
QStringList sameValues(const QByteArray& first, const QByteArray& second)
{
    // Returns the tags whose text is the same in both documents, so an empty list is the wanted
    // result. Only direct children of the first root are walked.
    readallxml firstReader;
    readallxml secondReader;
    bool loaded = false;
    const QDomElement a = firstReader.readxmlbytes(first, &loaded);
    const QDomElement b = secondReader.readxmlbytes(second, &loaded);
    QStringList same;
    for (QDomElement e = a.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The lookup goes by tag name and finds the first match in document order. A tag that the
        // second document lacks reads as empty text, so it counts as the same only when the first
        // one's text is empty too.
        if (readallxml::readtagstring(a, e.tagName()) == readallxml::readtagstring(b, e.tagName()))
            same << e.tagName();
    }
    return same;
}

// Gives the XML text the writer makes for an object, under one name for all five types, so that
// templates and generic lambdas can call it. The general form has no body: a type without a
// specialization below does not link.
template <class T>
QByteArray bodyOf(T* object);
template <>
QByteArray bodyOf(softwaredefaults* o)
{
    return xmltest::body("SoftPrefXML", o);
}
template <>
QByteArray bodyOf(standardblock* o)
{
    return xmltest::body("BlockPrefXML", o);
}
template <>
QByteArray bodyOf(standarddesign* o)
{
    return xmltest::body("DesignPrefXML", o);
}
template <>
QByteArray bodyOf(standardmach* o)
{
    return xmltest::body("MachPrefXML", o);
}
template <>
QByteArray bodyOf(machinetype* o)
{
    // The machine has its own writer method that returns the bytes directly, so it does not go
    // through xmltest::body as the four preference types do.
    return createmachinexml().createMachinePropXML(o);
}

// Overloads that pick the writer method by the object's type, for use in preferenceRoundTrip. The
// result is false when the file was not written.
bool writeFile(softwaredefaults* o) { return createmachinexml().CreateSoftPrefXML(o); }
bool writeFile(standardblock* o) { return createmachinexml().CreateBlockPrefXML(o); }
bool writeFile(standarddesign* o) { return createmachinexml().CreateDesignPrefXML(o); }
bool writeFile(standardmach* o) { return createmachinexml().CreateMachPrefXML(o); }

// The unnamed pointer only selects the overload by its type and is never read, so callers pass a
// typed null pointer. The caller owns the object that comes back.
softwaredefaults* readFile(softwaredefaults*) { return readallxml().readsoftwarexml(); }
standardblock* readFile(standardblock*) { return readallxml().readblockprefxml(); }
standarddesign* readFile(standarddesign*) { return readallxml().readdsgprefxml(); }
standardmach* readFile(standardmach*) { return readallxml().readmachprefxml(); }

// Sets every field away from its default, writes the file, reads it back, compares field by field
// and writes once more. A failed check returns from this helper only, so the caller goes on with
// the next preference type.
template <class T>
void preferenceRoundTrip(const QVector<Field<T>>& fields)
{
    T original;
    setEveryField(original, fields);
    const T defaults;
    // Guards the test itself: an element written with its default text could be lost by the reader
    // without any later check noticing. The cast is needed because bodyOf takes plain pointers.
    QCOMPARE(sameValues(bodyOf(&original), bodyOf(const_cast<T*>(&defaults))), QStringList());

    QVERIFY(writeFile(&original));
    const QString path = createmachinexml::preferenceFilePath(original.name);
    // Taken before the second write below, which replaces the file.
    const QByteArray written = fileBytes(path);
    std::unique_ptr<T> read(readFile(static_cast<T*>(nullptr)));
    QCOMPARE(firstDifference(original, *read, fields), QString());
    QVERIFY(writeFile(read.get()));
    // Equal bytes show that a read and a write change nothing in the text, such as the number of
    // decimals, which a comparison of the values alone would not show.
    QCOMPARE(fileBytes(path), written);
}

}

// Lets QTest carry a LinkType in a data column, as linkTypeNumbers does. It has to stand at global
// scope and before the first use of that column type.
Q_DECLARE_METATYPE(LinkType)

class tst_xmlreaders : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every data row, not just once per test function, so files written by one row are
    // not there for the next.
    void init()
    {
        testsupport::resetToDefaults();
        // The clock is set on the class, not on one reader, so the temporary readers made
        // throughout these tests use it as well.
        readallxml::setClock([] { return TestClock; });
    }
    // An empty function takes the fixed clock away again, so it does not outlast the test that
    // needed it.
    void cleanup() { readallxml::setClock({}); }

    void tagReaders_data();
    void tagReaders();
    void loading_data();
    void loading();
    void unreadableFileGivesDefaults_data();
    void unreadableFileGivesDefaults();
    void preferenceValues();
    void machineAxes_data();
    void machineAxes();
    void preferenceRoundTrips();
    void machineRoundTrip_data();
    void machineRoundTrip();
    void linkTypeNumbers_data();
    void linkTypeNumbers();
    void passwordsStayOutOfLogs_data();
    void passwordsStayOutOfLogs();
};

void tst_xmlreaders::tagReaders_data()
{
    // Each row gives one document and what all four readers must return for the same tag, so a
    // text that suits one kind also shows what the others make of it.
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("integer");
    QTest::addColumn<double>("real");
    QTest::addColumn<QTime>("time");

    // A null time stands for an element that is there but holds no valid time. A missing element
    // is a different case and gives the clock's time, as the first two rows show.
    const QTime none;
    QTest::newRow("missing element") << QByteArray("<a>1</a>") << "b"
                                     << "" << 0 << 0.0 << TestClock;
    // A tag that is only the start of an element's name does not match, so the element counts as
    // missing and the time comes from the clock.
    QTest::newRow("exact names only") << QByteArray("<SelectCondition>4</SelectCondition>") << "Select"
                                      << "" << 0 << 0.0 << TestClock;
    QTest::newRow("empty element") << QByteArray("<b></b>") << "b"
                                   << "" << 0 << 0.0 << none;
    // The first match in document order wins, not the one nearest the root: the value is 1 from
    // the deepest element, not 3 from the root's own child.
    QTest::newRow("deeper first in document order") << QByteArray("<x><y><b>1</b></y><b>2</b></x><b>3</b>") << "b"
                                                    << "1" << 1 << 1.0 << none;
    QTest::newRow("self-closing element") << QByteArray("<b/>") << "b"
                                          << "" << 0 << 0.0 << none;
    // Only text directly inside the element counts. The 5 belongs to the inner element, so the
    // result is empty and not 5.
    QTest::newRow("element before text") << QByteArray("<b><c>5</c></b>") << "b"
                                         << "" << 0 << 0.0 << none;
    QTest::newRow("first in document order") << QByteArray("<x><b>1</b></x><b>2</b>") << "b"
                                             << "1" << 1 << 1.0 << none;
    QTest::newRow("negative") << QByteArray("<b>-7</b>") << "b"
                              << "-7" << -7 << -7.0 << none;
    // Text that is not a plain whole number gives 0 as an integer and is not cut to 12. The same
    // goes for 1e3 below, though the real reader takes both.
    QTest::newRow("fraction is no integer") << QByteArray("<b>12.5</b>") << "b"
                                            << "12.5" << 0 << 12.5 << none;
    QTest::newRow("exponent") << QByteArray("<b>1e3</b>") << "b"
                              << "1e3" << 0 << 1000.0 << none;
    // The number is above 2147483647, the largest int, and gives 0 rather than a wrapped value. A
    // double holds it exactly.
    QTest::newRow("integer overflow") << QByteArray("<b>99999999999</b>") << "b"
                                      << "99999999999" << 0 << 99999999999.0 << none;
    QTest::newRow("0.1 in double precision") << QByteArray("<b>0.1</b>") << "b"
                                             << "0.1" << 0 << 0.1 << none;
    QTest::newRow("0.9 in double precision") << QByteArray("<b>0.9000</b>") << "b"
                                             << "0.9000" << 0 << 0.9 << none;
    // Qt's own text conversion accepts nan and inf as numbers, so the reader has to turn them into
    // 0 itself. The text reader still returns them as written.
    QTest::newRow("nan is missing") << QByteArray("<b>nan</b>") << "b"
                                    << "nan" << 0 << 0.0 << none;
    QTest::newRow("inf is missing") << QByteArray("<b>inf</b>") << "b"
                                    << "inf" << 0 << 0.0 << none;
    QTest::newRow("-inf is missing") << QByteArray("<b>-inf</b>") << "b"
                                     << "-inf" << 0 << 0.0 << none;
    // QDom drops text nodes of only white space unless told otherwise, so this row and the next
    // fail if the loader stops asking for them.
    QTest::newRow("one space kept") << QByteArray("<b> </b>") << "b"
                                    << " " << 0 << 0.0 << none;
    QTest::newRow("tab kept") << QByteArray("<b>\t</b>") << "b"
                              << "\t" << 0 << 0.0 << none;
    // The carriage return is written as a character reference because an XML parser turns a
    // literal CR LF into a single LF.
    QTest::newRow("CR LF kept") << QByteArray("<b>&#xd;\n</b>") << "b"
                                << "\r\n"
                                << 0 << 0.0 << none;
    QTest::newRow("escaped markup") << QByteArray("<b>&amp;&lt;&gt;</b>") << "b"
                                    << "&<>" << 0 << 0.0 << none;
    QTest::newRow("CDATA") << QByteArray("<b><![CDATA[a<b]]></b>") << "b"
                           << "a<b" << 0 << 0.0 << none;
    // The comment splits the content into two text nodes. They are joined before conversion, so
    // the number is 12 and not 1.
    QTest::newRow("comment inside text") << QByteArray("<b>1<!-- x -->2</b>") << "b"
                                         << "12" << 12 << 12.0 << none;
    QTest::newRow("non-ASCII") << QByteArray("<b>Z\xC3\xBCrich</b>") << "b" << QString::fromUtf8("Zürich") << 0 << 0.0
                               << none;
    QTest::newRow("time") << QByteArray("<b>08:00:00</b>") << "b"
                          << "08:00:00" << 0 << 0.0 << QTime(8, 0);
    // The element is there, so the clock is not used. The text lacks the seconds the format needs,
    // so the time is null.
    QTest::newRow("time without seconds") << QByteArray("<b>08:00</b>") << "b"
                                          << "08:00" << 0 << 0.0 << none;
}

void tst_xmlreaders::tagReaders()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, tag);
    QFETCH(QString, text);
    QFETCH(int, integer);
    QFETCH(double, real);
    QFETCH(QTime, time);

    readallxml reader;
    bool loaded = false;
    // The root is added here, so a row can hold several elements side by side and still be a valid
    // document.
    const QDomElement root = reader.readxmlbytes("<r>" + body + "</r>", &loaded);
    QVERIFY(loaded);
    QCOMPARE(readallxml::readtagstring(root, tag), text);
    QCOMPARE(readallxml::readtagint(root, tag), integer);
    const double readReal = readallxml::readtagfloat(root, tag);
    // Compared with == because QCOMPARE allows doubles a small difference. Seventeen digits are
    // enough to tell any two doubles apart in the message.
    QVERIFY2(readReal == real, qPrintable(QString::number(readReal, 'g', 17)));
    QCOMPARE(readallxml::readtagtime(root, tag), time);

    // Read through the index of the whole tree: the same values.
    const readallxml::TagIndex index(root);
    QCOMPARE(readallxml::readtagstring(index, tag), text);
    QCOMPARE(readallxml::readtagint(index, tag), integer);
    QVERIFY(readallxml::readtagfloat(index, tag) == real);
    QCOMPARE(readallxml::readtagtime(index, tag), time);
}

void tst_xmlreaders::loading_data()
{
    // A null array and an empty one mean different things: QByteArray() writes no file, while
    // QByteArray("") writes a file of zero bytes.
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<bool>("loaded");
    // The text the single log line must start with. When it is empty, nothing at all may be
    // logged.
    QTest::addColumn<QString>("log");

    QTest::newRow("missing file") << QByteArray() << false << "Cannot read";
    QTest::newRow("not XML") << QByteArray("abc") << false << "Error: Parse error at line 1, column ";
    QTest::newRow("empty file") << QByteArray("") << false << "Error: Parse error at line ";
    QTest::newRow("unclosed root") << QByteArray("<a><b>1</b>") << false << "Error: Parse error at line ";
    QTest::newRow("undeclared entity") << QByteArray("<a>&x;</a>") << false << "Error: Parse error at line ";
    QTest::newRow("any root name") << QByteArray("<whatever><a>1</a></whatever>") << true << "";
    // This row and the next pin the limit from both sides: exactly MaxNestingDepth elements, the
    // root included, still load, and one more is refused.
    QTest::newRow("nesting at the limit") << nested(readallxml::MaxNestingDepth) << true << "";
    QTest::newRow("nesting too deep") << nested(readallxml::MaxNestingDepth + 1) << false << "Refusing";
    QTest::newRow("hostile nesting") << nested(200000) << false << "Refusing";
    // Refused by the file reader before any byte is parsed.
    QTest::newRow("too large") << QByteArray("<a>") + QByteArray(readallxml::MaxFileBytes, ' ') + "</a>" << false
                               << "Cannot read";
    // Each entity repeats the one before it eight times, so a11 would grow to 16 * 8^11 =
    // 137438953472 bytes. The parser has to give up with an error instead of expanding it.
    QByteArray laughs = "<!DOCTYPE r [<!ENTITY a0 'aaaaaaaaaaaaaaaa'>";
    for (int i = 1; i < 12; ++i)
        laughs +=
            QStringLiteral("<!ENTITY a%1 '&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;'>").arg(i).arg(i - 1).toLatin1();
    QTest::newRow("entity expansion") << laughs + "]><r>&a11;</r>" << false << "Error: Parse error at line ";
}

// What a file gives the loader, and the one log line a failure leaves.
void tst_xmlreaders::loading()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    QFETCH(QString, log);

    const QString path = gSettingsFolder + QStringLiteral("test.xml");
    if (!content.isNull())
        QVERIFY(xmltest::writeBytes(path, content));

    // Started after the file is written, so the count of lines below covers the reader's messages.
    xmltest::LogCapture capture;
    readallxml reader;
    // Starts as the opposite of the expected value, so a reader that never sets the flag fails the
    // check.
    bool wasLoaded = !loaded;
    const QDomElement root = reader.readxmlroot(path, &wasLoaded);
    QCOMPARE(wasLoaded, loaded);
    QCOMPARE(root.isNull(), !loaded);
    if (log.isEmpty()) {
        QCOMPARE(capture.all(), QStringList());
    } else {
        QCOMPARE(capture.all().size(), 1);
        QVERIFY2(capture.text().startsWith(log), qPrintable(capture.text()));
    }
}

void tst_xmlreaders::unreadableFileGivesDefaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content"); // null: no file at all

    for (const char* kind : { "machine", "software", "block", "design", "machine preferences" }) {
        QTest::addRow("%s, missing", kind) << kind << QByteArray();
        // The text breaks off after some complete elements. Their values, such as port 7, must not
        // reach the result: a file that does not parse is dropped as a whole.
        QTest::addRow("%s, cut short", kind) << kind << QByteArray("<r><Unit>1</Unit><port>7</port><MachineName>x");
    }
}

// A missing or broken file gives the constructor's defaults, not empty values.
void tst_xmlreaders::unreadableFileGivesDefaults()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);

    QByteArray actual;
    QByteArray expected;
    xmltest::LogCapture capture;
    // Writes the file if the row has one, reads it and fills actual and expected. The first
    // argument is a null pointer that only carries the type; the read is passed as a function so
    // that it runs after the file is in place.
    const auto check = [&](auto* object, const QString& path, auto read) {
        using T = std::remove_pointer_t<decltype(object)>;
        if (!content.isNull())
            QVERIFY(xmltest::writeBytes(path, content));
        std::unique_ptr<T> result(read());
        T defaults;
        // Both objects are compared as the XML they would be written as, which covers every stored
        // value without a comparison for each type.
        actual = bodyOf(result.get());
        expected = bodyOf(&defaults);
    };
    readallxml reader;
    if (kind == QLatin1String("machine"))
        check(static_cast<machinetype*>(nullptr), gMachineFilePath,
              [&] { return reader.readmachinexml(gMachineFilePath); });
    else if (kind == QLatin1String("software"))
        check(static_cast<softwaredefaults*>(nullptr), createmachinexml::preferenceFilePath(gSoftDefaults->name),
              [&] { return reader.readsoftwarexml(); });
    else if (kind == QLatin1String("block"))
        check(static_cast<standardblock*>(nullptr), createmachinexml::preferenceFilePath(gBlockPref->name),
              [&] { return reader.readblockprefxml(); });
    else if (kind == QLatin1String("design"))
        check(static_cast<standarddesign*>(nullptr), createmachinexml::preferenceFilePath(gDesignPref->name),
              [&] { return reader.readdsgprefxml(); });
    else
        check(static_cast<standardmach*>(nullptr), createmachinexml::preferenceFilePath(gMachPref->name),
              [&] { return reader.readmachprefxml(); });

    QCOMPARE(actual, expected);
    QVERIFY2(capture.text().contains(QLatin1String("Using the default")), qPrintable(capture.text()));
}

// Values of a file that parses: a missing element gives the empty value of its kind, and
// the conversions of a few odd fields.
void tst_xmlreaders::preferenceValues()
{
    readallxml reader;
    std::unique_ptr<standardblock> block(
        reader.readblockprefbytes("<Block_Preferences><timerdelay>-5.75</timerdelay><shift1time>08:00:00</shift1time>"
                                  "<StartDayTime></StartDayTime><Month3>M</Month3></Block_Preferences>"));
    // The fraction is cut off toward zero: -5.75 gives -5, not -6, and 5.75 below gives 5.
    QCOMPARE(block->timerdelay, -5);
    QCOMPARE(block->shift1time, QTime(8, 0));
    QVERIFY(block->StartDayTime.isNull());
    // The number in the tag is the index in the list, so Month3 lands at index 3.
    QCOMPARE(block->monthcodes.value(3), QStringLiteral("M"));
    QCOMPARE(block->monthcodes.value(4), QString()); // missing: empty, not the default "5"
    QCOMPARE(block->markingtext, QString());
    QVERIFY(!block->markblock);

    block.reset(reader.readblockprefbytes("<b><timerdelay>5.75</timerdelay></b>"));
    QCOMPARE(block->timerdelay, 5);
    QCOMPARE(block->shift1time, TestClock); // a missing time element reads the clock
    block.reset(reader.readblockprefbytes("<b><timerdelay>1e12</timerdelay></b>"));
    // 1e12 does not fit an int, and the result is 0 rather than a wrapped or clamped number.
    QCOMPARE(block->timerdelay, 0);

    std::unique_ptr<softwaredefaults> soft(reader.readsoftwarebytes(
        "<s><Ubatch>70000</Ubatch><InputNum6>six</InputNum6><InputNum8>eight</InputNum8></s>"));
    // A port has 16 bits and a larger number wraps: 70000 - 65536 = 4464.
    QCOMPARE(soft->mainport, quint16(4464));
    QCOMPARE(soft->otherport, quint16(0));
    QCOMPARE(soft->InputNum.size(), softwaredefaults::InputNumCount);
    // The missing entry 7 stays in its place as an empty text, so entry 8 does not move down. The
    // brackets around the list keep the macro from splitting it at its commas.
    QCOMPARE(soft->InputNum.mid(6, 3), (QStringList { "six", "", "eight" }));
    QVERIFY(soft->showgrid); // not in the file: keeps the constructor's value

    std::unique_ptr<standarddesign> design(reader.readdsgprefbytes("<d><markspeed>33</markspeed></d>"));
    QCOMPARE(design->markspeed, 33);
    QCOMPARE(design->movespeed, 0);
    QCOMPARE(design->jobdiameter, 0.0);
}

void tst_xmlreaders::machineAxes_data()
{
    QTest::addColumn<QByteArray>("axes");
    QTest::addColumn<QString>("roles");
    QTest::addColumn<int>("stored");

    const auto axis = [](int role) {
        return QStringLiteral("<Axis><RoleofAxis>%1</RoleofAxis></Axis>").arg(role).toLatin1();
    };
    // The stored number 7 matches no list of axes here, so a reader that counted the axes instead
    // of keeping the stored number would fail.
    QTest::newRow("no Axes element: default axes") << QByteArray() << "1,2" << 7;
    QTest::newRow("empty Axes: default axes") << QByteArray("<Axes></Axes>") << "1,2" << 7;
    QTest::newRow("three axes") << "<Axes>" + axis(1) + axis(2) + axis(3) + "</Axes>"
                                << "1,2,3" << 7;
    QTest::newRow("3 stored, 2 axis elements") << "<Axes>" + axis(1) + axis(2) + "</Axes>"
                                               << "1,2" << 3;
    QTest::newRow("2 stored, 3 axis elements") << "<Axes>" + axis(1) + axis(2) + axis(3) + "</Axes>"
                                               << "1,2,3" << 2;
    // Role 5 sits one level too deep and role 4 in a second Axes element, so both are left out.
    // The remaining two keep the file's order, 2 before 1.
    QTest::newRow("only direct children of the first Axes")
        << "<Axes>" + axis(2) + "<g>" + axis(5) + "</g><x/>" + axis(1) + "</Axes><Axes>" + axis(4) + "</Axes>"
        << "2,1" << 7;
    // One axis element is enough to replace the two default axes, even without a role. The missing
    // role reads as 0, so the result is one axis and not "1,2".
    QTest::newRow("axis without role") << QByteArray("<Axes><Axis><MaxSize>5</MaxSize></Axis></Axes>") << "0" << 7;
}

// The file's axes replace the new machine's; a file without any keeps the
// two default ones. The stored number of axes is kept as it is: the file
// may hold it apart from the axis elements.
void tst_xmlreaders::machineAxes()
{
    QFETCH(QByteArray, axes);
    QFETCH(QString, roles);
    QFETCH(int, stored);

    std::unique_ptr<machinetype> machine(
        readallxml().readmachinebytes("<M><NumberofAxis>" + QByteArray::number(stored)
                                      + "</NumberofAxis><SerialRecMode>1</SerialRecMode>" + axes + "</M>"));
    QStringList readRoles;
    for (machineaxis* axis : machine->Axes()) {
        readRoles << QString::number(axis->RoleofAxis());
        // The machine must be the QObject parent of each axis, since a parent deletes its children
        // and nothing here deletes the axes.
        QCOMPARE(axis->parent(), machine.get());
        // No row gives a speed, so each axis, whether default or read from the file, must have 65.
        QCOMPARE(axis->SpeedofAxis(), 65);
    }
    QCOMPARE(readRoles.join(QLatin1Char(',')), roles);
    QCOMPARE(machine->NumberofAxis(), stored);
    QCOMPARE(machine->TypeofComnPort(), LinkType::Serial);
}

void tst_xmlreaders::preferenceRoundTrips()
{
    // The four calls run even when one fails, because a failed check leaves only the helper.
    preferenceRoundTrip(preferencefields::softwareFields());
    preferenceRoundTrip(preferencefields::blockFields());
    preferenceRoundTrip(preferencefields::designFields());
    preferenceRoundTrip(preferencefields::machineFields());
}

void tst_xmlreaders::machineRoundTrip_data()
{
    QTest::addColumn<int>("axisCount");
    QTest::newRow("3 axes") << 3;
    QTest::newRow("5 axes") << 5;
}

// Every stored machine value, set away from its default, reads back equal,
// and writing what was read gives the same file.
void tst_xmlreaders::machineRoundTrip()
{
    QFETCH(int, axisCount);
    machinetype m;
    QList<machineaxis*> axes;
    for (int i = 0; i < axisCount; ++i) {
        machineaxis* axis = new machineaxis;
        // Roles start at 1, so none equals the 0 that a missing role reads as.
        axis->SetRoleofAxis(machineaxis::axisroles(i + 1));
        // Values as the file holds them, so equality is exact.
        const auto real = [i](const char* pattern) { return QString::fromLatin1(pattern).arg(i).toDouble(); };
        // The axis index is worked into the digits so that axes swapped or read twice show up.
        // Axis 2 gets 2.9 here, then -12.3452 and 122.4567 for the next two.
        axis->SetBacklash(real("%1.9"));
        axis->SetDistPerRev(real("-12.345%1"));
        axis->SetMaxSize(real("12%1.4567"));
        axis->SetPulleyDiameter(real("0.%1"));
        axis->SetReductionRatio(real("2.%15"));
        // True for even axes here and for odd ones in SetResetCurPosAsHome, so the two flags
        // always differ within an axis and a mix-up of them is caught.
        axis->SetReverseDirection(i % 2 == 0);
        axis->SetSteps(real("320%1.7"));
        axis->SetResetCurPosAsHome(i % 2 == 1);
        axes << axis;
    }
    // Nothing here sets the number of axes directly, yet the loop below requires it to differ from
    // the default, so it has to follow from this call.
    m.ReplaceAxes(axes);
    // The name is also part of the file's path, so the space, the ampersand, the quotes and the
    // accent must work in a file name as well as in XML.
    m.SetMachineName(QString::fromUtf8("Línea 2 &'x'"));
    m.SetSystemLanguage(false);
    m.SetHomeAfterJogging(false);
    m.SetHomeAfterOperation(true);
    m.SetHomeAlongAxis(-1);
    m.SetHomeAtMachineStartup(false);
    m.SetHomeBeforeOperation(true);
    m.SetHometoSensors(false);
    m.SetEnableHaltFirstPoint(true);
    m.SetMotorPower(true);
    m.SetMachineType(machinetype::DotDisplayMachine);
    m.SetInputRecieveMode(true);
    m.SetTypeofComnPort(true);
    m.SetDesignForceCode(true);
    m.SetCSVMarkingMode(true);
    m.SetMarkingHeadName(QStringLiteral(" "));
    m.SetControllerName(QStringLiteral("&<>\"'"));
    m.SetDeviceName(QString::fromUtf8("名前"));
    m.SetMarkingHeadType(-2);
    m.SetControllerType(3);
    m.SEtDeviceType(4);
    m.SetConnectatStart(true);
    m.SetShowMacTime(true);
    m.SetSaveAtSending(false);
    m.SetDeviceSSID(QStringLiteral("\t"));
    m.SetDevicePassword(QStringLiteral("\r\n"));
    m.SetDeviceIPAddress(QStringLiteral("10.0.0.9"));
    m.SetDeviceUUID(QStringLiteral("  uuid  "));
    m.SetUUIDResetPassword(QStringLiteral("]]>"));
    m.setLastDesignName(QStringLiteral("Batch A"));
    m.SetDeviceChannel(11);
    m.SetSerialport(QStringLiteral("ttyUSB0"));
    // Neither 0.9 nor the -0.1 further down can be held exactly, and single precision rounds them
    // differently than double does.
    m.SetDotDistance(0.9);
    m.SetDotRepeat(-3);
    m.SetMarkingRepeat(4);
    m.SetMarkingSpeed(55);
    m.SetMovingSpeed(66);
    m.SetOndelayStylus(-7);
    m.SetOffdelayStylus(8);
    m.SetStylusType(2);
    m.SetOnlyOneMarking(true);
    m.SetBlockSpacing(-0.1);

    QVERIFY(createmachinexml().CreateMXML(&m));
    const QString path = createmachinexml::machineFilePath(m.MachineName());
    // Kept for the last check, because the second write goes to the same path.
    const QByteArray written = fileBytes(path);
    std::unique_ptr<machinetype> read(readallxml().readmachinexml(path));
    machinetype& r = *read;

    // QVariant lets values of different types share one list, with enums turned into int. The
    // position in the list is the number in a failure message, counted from 0. A value set above
    // but left out here is not checked.
    const QList<std::function<QVariant(machinetype&)>> getters = {
        [](machinetype& x) { return QVariant(x.MachineName()); },
        [](machinetype& x) { return QVariant(x.IsSystemLanguage()); },
        [](machinetype& x) { return QVariant(x.HomeAfterJogging()); },
        [](machinetype& x) { return QVariant(x.HomeAfterOperation()); },
        [](machinetype& x) { return QVariant(x.HomeAlongAxis()); },
        [](machinetype& x) { return QVariant(x.HomeAtMachineStartup()); },
        [](machinetype& x) { return QVariant(x.HomeBeforeOperation()); },
        [](machinetype& x) { return QVariant(x.HometoSensors()); },
        [](machinetype& x) { return QVariant(x.EnableHaltFirstPoint()); },
        [](machinetype& x) { return QVariant(x.MotorPower()); },
        [](machinetype& x) { return QVariant(int(x.MachineType())); },
        [](machinetype& x) { return QVariant(x.NumberofAxis()); },
        [](machinetype& x) { return QVariant(x.IsInputRecieveMode()); },
        [](machinetype& x) { return QVariant(int(x.TypeofComnPort())); },
        [](machinetype& x) { return QVariant(x.IsDesignForceCode()); },
        [](machinetype& x) { return QVariant(x.IsCSVMarkingMode()); },
        [](machinetype& x) { return QVariant(x.MarkingHeadName()); },
        [](machinetype& x) { return QVariant(x.ControllerName()); },
        [](machinetype& x) { return QVariant(x.DeviceName()); },
        [](machinetype& x) { return QVariant(x.MarkingHeadType()); },
        [](machinetype& x) { return QVariant(x.ControllerType()); },
        [](machinetype& x) { return QVariant(x.DeviceType()); },
        [](machinetype& x) { return QVariant(x.IsConnectatStart()); },
        [](machinetype& x) { return QVariant(x.IsShowMacTime()); },
        [](machinetype& x) { return QVariant(x.IsSaveAtSending()); },
        [](machinetype& x) { return QVariant(x.DeviceSSID()); },
        [](machinetype& x) { return QVariant(x.DevicePassword()); },
        [](machinetype& x) { return QVariant(x.DeviceIPAddress()); },
        [](machinetype& x) { return QVariant(x.DeviceUUID()); },
        [](machinetype& x) { return QVariant(x.UUIDResetPassword()); },
        [](machinetype& x) { return QVariant(x.LastDesignName()); },
        [](machinetype& x) { return QVariant(x.DeviceChannel()); },
        [](machinetype& x) { return QVariant(x.SerialPort()); },
        [](machinetype& x) { return QVariant(x.DotDistance()); },
        [](machinetype& x) { return QVariant(x.DotRepeat()); },
        [](machinetype& x) { return QVariant(x.Repeat()); },
        [](machinetype& x) { return QVariant(x.MarkSpeed()); },
        [](machinetype& x) { return QVariant(x.MoveSpeed()); },
        [](machinetype& x) { return QVariant(x.ONDelay()); },
        [](machinetype& x) { return QVariant(x.OFFDelay()); },
        [](machinetype& x) { return QVariant(x.StylusType()); },
        [](machinetype& x) { return QVariant(x.IsOnlyOneMarking()); },
        [](machinetype& x) { return QVariant(x.BlockSpacing()); },
    };
    machinetype defaults;
    for (int i = 0; i < getters.size(); ++i) {
        // A value still at its default would pass the next check even if the file lost it, so a
        // new setter call above must use something else.
        QVERIFY2(getters[i](m) != getters[i](defaults), qPrintable(QStringLiteral("value %1 is the default").arg(i)));
        // QVariant compares doubles exactly: single precision would show.
        QVERIFY2(getters[i](r) == getters[i](m), qPrintable(QStringLiteral("value %1 differs").arg(i)));
    }
    // Checked first, because the loop below reads both lists by index up to this count.
    QCOMPARE(r.Axes().size(), axisCount);
    for (int i = 0; i < axisCount; ++i) {
        machineaxis* a = m.Axes().at(i);
        machineaxis* b = r.Axes().at(i);
        QCOMPARE(b->RoleofAxis(), a->RoleofAxis());
        // The real values use QVERIFY with == to be exact; QCOMPARE would accept a small
        // difference.
        QVERIFY(b->Backlash() == a->Backlash());
        QVERIFY(b->DistPerRev() == a->DistPerRev());
        QVERIFY(b->MaxSize() == a->MaxSize());
        QVERIFY(b->PulleyDia() == a->PulleyDia());
        QVERIFY(b->ReductionRatio() == a->ReductionRatio());
        QVERIFY(b->StepsperRevolution() == a->StepsperRevolution());
        QCOMPARE(b->ReverseDirection(), a->ReverseDirection());
        QCOMPARE(b->IsResetCurPosAsHome(), a->IsResetCurPosAsHome());
    }
    QVERIFY(createmachinexml().CreateMXML(read.get()));
    QCOMPARE(fileBytes(path), written);
}

// The machine file keeps the link type as the number it always held, and
// reads it back as the same type.
void tst_xmlreaders::linkTypeNumbers_data()
{
    // The setter takes a bool while the getter returns a LinkType, so each row ties together the
    // bool, the number in the file and the type.
    QTest::addColumn<bool>("serial");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<LinkType>("type");
    QTest::newRow("tcp") << false << QByteArray("<SerialRecMode>0</SerialRecMode>") << LinkType::Tcp;
    QTest::newRow("serial") << true << QByteArray("<SerialRecMode>1</SerialRecMode>") << LinkType::Serial;
}

void tst_xmlreaders::linkTypeNumbers()
{
    QFETCH(bool, serial);
    QFETCH(QByteArray, element);
    QFETCH(LinkType, type);
    machinetype written;
    written.SetTypeofComnPort(serial);
    QCOMPARE(written.TypeofComnPort(), type);
    const QByteArray bytes = createmachinexml().createMachinePropXML(&written);
    // Looks at the bytes themselves: if writer and reader both swapped the numbers, the round trip
    // below would still pass.
    QVERIFY2(bytes.contains(element), bytes.constData());
    std::unique_ptr<machinetype> read(readallxml().readmachinebytes(bytes));
    QVERIFY(read);
    QCOMPARE(read->TypeofComnPort(), type);
}

void tst_xmlreaders::passwordsStayOutOfLogs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");

    // Every secret in these rows begins with S3cret, so one search covers them all. Here the name
    // of the entity holds it too, in case the parser's message quotes that name.
    QTest::newRow("machine file with an undeclared entity")
        << "machine" << QByteArray("<M><DevicePassword>S3cret&S3cretEntity;</DevicePassword></M>");
    QTest::newRow("machine file cut short") << "machine" << QByteArray("<M><DevicePassword>S3cretWifi");
    QTest::newRow("machine file that parses")
        << "machine" << QByteArray("<M><DevicePassword>S3cretWifi</DevicePassword></M>");
    // The stray tag name contains the marker, so an error message that quotes the name it stopped
    // at would be caught.
    QTest::newRow("software preferences with a bad name")
        << "software" << QByteArray("<S><adminpassword>S3cretAdmin</adminpassword><S3cret<userpassword/></S>");
    QTest::newRow("design preferences with mismatched tags")
        << "design" << QByteArray("<D><designpassword>S3cretDesign</opendesignpassword></D>");
}

void tst_xmlreaders::passwordsStayOutOfLogs()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);

    xmltest::LogCapture capture;
    readallxml reader;
    if (kind == QLatin1String("machine")) {
        QVERIFY(xmltest::writeBytes(gMachineFilePath, content));
        std::unique_ptr<machinetype> machine(reader.readmachinexml(gMachineFilePath));
        // The name leads into a folder that does not exist, so the write fails while the object
        // holds a password. That tests the writer's message, and it is the one log line to expect
        // when the file parses.
        machine->SetMachineName(QStringLiteral("no/such/folder"));
        machine->SetDevicePassword(QStringLiteral("S3cretWritten"));
        QVERIFY(!createmachinexml().CreateMXML(machine.get()));
    } else if (kind == QLatin1String("software")) {
        QVERIFY(xmltest::writeBytes(createmachinexml::preferenceFilePath(gSoftDefaults->name), content));
        // Only the log matters here. The caller owns the object returned, so it is deleted at
        // once.
        delete reader.readsoftwarexml();
    } else {
        QVERIFY(xmltest::writeBytes(createmachinexml::preferenceFilePath(gDesignPref->name), content));
        delete reader.readdsgprefxml();
    }
    // Without a message the search below would prove nothing, so each row must log at least one.
    QVERIFY(!capture.all().isEmpty());
    QVERIFY2(!capture.text().contains(QLatin1String("S3cret")), qPrintable(capture.text()));
}

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_xmlreaders)
#include "tst_xmlreaders.moc"
