// The Reed-Solomon coder and the Data Matrix and QR Code encoders, judged by
// decoders written elsewhere (zxing-cpp, libdmtx) and by the standards'
// worked examples.
#include <QtTest>
#include <QTextCodec>

#include <random>
#include <thread>

#include "dmatrix.h"
#include "dmatrixplacement.h"
#include "dmatrixsizes.h"
#include "qr.h"
#include "qrmatrix.h"
#include "qrsegments.h"
#include "reedsolomon.h"
#include "symbolreaders.h"

#ifdef BRIVOLTE_HAVE_LIBQRENCODE
#include <qrencode.h>
#endif

namespace {

// What one encoder call gave back. Whoever holds it frees the matrix, with dmatrix_free() or
// qr_free() according to the encoder, as the struct does not do so itself and copies share the
// pointer. sizeIndex stays -1 for a QR Code.
struct Symbol
{
    char* matrix = nullptr;
    int width = 0;
    int height = 0;
    int sizeIndex = -1;
};

// A request of 0, or one that names no size such as 43 or -1, leaves the choice to the encoder; so
// does a requested size that is too small for the text. The length is handed over, so zero bytes
// in the text count as data.
Symbol encodeDataMatrix(const QByteArray& text, bool squareOnly, int request)
{
    Symbol s;
    s.matrix =
        dmatrix_encode(&s.width, &s.height, &s.sizeIndex, reinterpret_cast<const unsigned char*>(text.constData()),
                       text.size(), squareOnly, request);
    return s;
}

// Levels 1 to 4 are L, M, Q and H; 0 or a number out of range means automatic. Version 0 or 41
// takes the smallest that fits, while a requested version from 1 to 40 that is too small gives a
// null matrix, not a larger symbol.
Symbol encodeQr(const QByteArray& utf8, int level, int version)
{
    Symbol s;
    s.matrix = qr_encode(&s.width, &s.height, reinterpret_cast<const unsigned char*>(utf8.constData()), utf8.size(),
                         level, version);
    return s;
}

// The bytes a QR reader must give back for a text: characters up to U+00FF
// as themselves, others in Shift JIS, as Qt's own codec has them.
QByteArray qrContent(const QString& text)
{
    QTextCodec* shiftJis = QTextCodec::codecForName("Shift-JIS");
    QByteArray out;
    for (QChar c : text) {
        // Each UTF-16 unit is converted by itself, so the texts must hold no surrogate pairs.
        // U+00E9 gives the single byte E9, U+3042 the two bytes 82 A0.
        if (c.unicode() <= 0xFF)
            out.append(char(c.unicode()));
        else
            out.append(shiftJis->fromUnicode(QString(c)));
    }
    return out;
}

// Reads a symbol back with the given readers; an empty string means every
// reader gave back exactly the expected bytes.
enum Readers { Zxing = 1, Libdmtx = 2 };

// A failed encode needs no check of its own here, as a null matrix comes back as the shape error
// "no matrix". The readers argument is a set of bits, so Zxing | Libdmtx asks both. The matrix is
// left for the caller to free.
QString checkDataMatrix(const Symbol& s, const QByteArray& expected, int readers)
{
    const SymbolGrid grid = gridFromMatrix(s.matrix, s.width, s.height);
    if (!grid.shapeError.isEmpty())
        return grid.shapeError;
    if (readers & Zxing) {
        const ReadResult read = readDataMatrixWithZxing(grid);
        if (!read.ok)
            return QStringLiteral("zxing cannot read %1x%2").arg(s.width).arg(s.height);
        // A symbol drawn transposed can still decode to the right bytes, so this is tested apart
        // from the content. libdmtx's result carries no such flag.
        if (read.mirrored)
            return QStringLiteral("zxing reads it mirrored");
        if (read.bytes != expected)
            return QStringLiteral("zxing reads %1").arg(QString::fromLatin1(read.bytes.toHex()));
    }
    // libdmtx 0.7.7 interleaves 144 x 144 its own way (zxing-cpp cannot read
    // the 144 x 144 symbols libdmtx makes), so that size is left to zxing.
    if ((readers & Libdmtx) && s.width != 144) {
        const ReadResult read = readDataMatrixWithLibdmtx(grid);
        if (!read.ok)
            return QStringLiteral("libdmtx cannot read %1x%2").arg(s.width).arg(s.height);
        if (read.bytes != expected)
            return QStringLiteral("libdmtx reads %1").arg(QString::fromLatin1(read.bytes.toHex()));
    }
    return QString();
}

// The level is written only when the whole check passes; after a problem the caller's string is as
// it was.
QString checkQr(const Symbol& s, const QByteArray& expected, QString* level = nullptr)
{
    const SymbolGrid grid = gridFromMatrix(s.matrix, s.width, s.height);
    if (!grid.shapeError.isEmpty())
        return grid.shapeError;
    // A version v symbol is 17 + 4v modules wide: 21 is version 1 and 177 is version 40. A width
    // of 24 leaves 7, which is no multiple of 4, and is refused before a reader sees it.
    if (s.width != s.height || (s.width - 17) % 4 != 0)
        return QStringLiteral("size %1x%2").arg(s.width).arg(s.height);
    const ReadResult read = readQrWithZxing(grid);
    if (!read.ok)
        return QStringLiteral("zxing cannot read version %1").arg((s.width - 17) / 4);
    if (read.mirrored)
        return QStringLiteral("zxing reads it mirrored");
    if (read.bytes != expected)
        return QStringLiteral("zxing reads %1").arg(QString::fromLatin1(read.bytes.toHex()));
    if (level)
        *level = read.level;
    return QString();
}

// Random rounds and seeds can be raised from the environment for a longer
// search; the defaults keep the run short and repeatable.
int randomRounds()
{
    // A value that is not a number reads as 0. No round runs then, and the closing check that more
    // than half the rounds encoded something fails, so a mistyped setting does not pass unseen.
    return qEnvironmentVariableIsSet("BRIVOLTE_SYMBOL_ROUNDS") ? qEnvironmentVariableIntValue("BRIVOLTE_SYMBOL_ROUNDS")
                                                               : 150;
}

unsigned randomSeed(unsigned fallback)
{
    // Each caller has its own fallback (5, 6 and 31), but one value in the environment replaces
    // them all.
    return qEnvironmentVariableIsSet("BRIVOLTE_SYMBOL_SEED")
        ? unsigned(qEnvironmentVariableIntValue("BRIVOLTE_SYMBOL_SEED"))
        : fallback;
}

// The result is dereferenced unchecked, so callers must stay within 1 to symbolSizeCount().
const datamatrix::SymbolSize& sizeOf(int request) { return *datamatrix::sizeByRequest(request); }

// Source texts that favour each Data Matrix encodation scheme; prefixes of
// them fill the symbols.
QByteArray schemeText(const QByteArray& kind, int length)
{
    // The kind must be one of the seven names handled here: the loop below ends only because unit
    // is not empty.
    QByteArray unit;
    if (kind == "digits")
        unit = "0123456789";
    else if (kind == "ascii")
        unit = "Lot 4711, part #3 (ok)! ";
    else if (kind == "c40")
        unit = "SERIAL NO 12345 ABC ";
    else if (kind == "text")
        unit = "serial no 12345 abc ";
    else if (kind == "x12")
        unit = "ABC*123>XYZ\r99*";
    else if (kind == "edifact")
        unit = "EDI@NODE:12/AB^[XY];=?";
    QByteArray out;
    if (kind == "base256") {
        // Seeded afresh on each call, so that a shorter text is a prefix of a longer one.
        // longestFit() compares lengths and relies on that.
        std::mt19937 random(20261212);
        while (out.size() < length)
            out.append(char(random() & 0xFF));
        return out;
    }
    while (out.size() < length)
        out.append(unit);
    return out.left(length);
}

// The longest prefix of a text that a requested Data Matrix size holds.
int longestFit(const QByteArray& kind, int request)
{
    const datamatrix::SymbolSize& size = sizeOf(request);
    // A symbol alone does not prove a fit, since the encoder goes over to another size when the
    // requested one is too small. The dimensions have to match as well.
    auto fits = [&](int length) {
        Symbol s = encodeDataMatrix(schemeText(kind, length), false, request);
        dmatrix_free(s.matrix);
        return s.matrix && s.width == size.columns && s.height == size.rows;
    };
    int low = 1;
    // Digits pack closest, two to a codeword, so no text gets past twice the data codewords; the 2
    // on top puts the bound beyond any fit.
    int high = size.dataCodewords * 2 + 2;
    if (!fits(low))
        return 0;
    // Bisection: low always fits, and lengths above high do not, taking it that shorter prefixes
    // fit wherever a longer one does. For digits in 10 x 10 (3 data codewords) high starts at 8: 5
    // fits, 7 does not, 6 fits, and the answer is 6.
    while (low < high) {
        // Rounded up, so that with high just one above low the middle is high and the loop still
        // moves on.
        const int mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

}

// Qt Test runs these slots in the order they are declared, and a slot ending in _data fills the
// table for the one named without it. Nothing is set up or cleaned up between them, so whatever
// the encoders keep from one test is there in the next.
class tst_symbols : public QObject
{
    Q_OBJECT
private slots:
    void reedSolomonVectors_data();
    void reedSolomonVectors();
    void reedSolomonEmptyData();
    void reedSolomonEveryDataMatrixDegree();

    // Has to stay ahead of the other tests that make symbols, or the sizes would be built already
    // and the threads would have no first use to race for.
    void dataMatrixFromSeveralThreads();
    void dataMatrixWorkedExample();
    void dataMatrixSizeChoice_data();
    void dataMatrixSizeChoice();
    void dataMatrixEverySize_data();
    void dataMatrixEverySize();
    void dataMatrixFurtherRectangles();
    void dataMatrixLayoutEverySize();
    void dataMatrixRandomTexts();
    void dataMatrixFailures_data();
    void dataMatrixFailures();

    void qrWorkedExamples();
    void qrSegments_data();
    void qrSegments();
    void qrModes_data();
    void qrModes();
    void qrEveryVersionAndLevel();
    void qrChosenLevelIsMinimum_data();
    void qrChosenLevelIsMinimum();
    void qrSmallestVersion_data();
    void qrSmallestVersion();
    void qrRequestedVersion_data();
    void qrRequestedVersion();
    void qrRandomTexts();
    void qrMaskChoiceMatchesPenalty();
    void qrRejectsBadInput_data();
    void qrRejectsBadInput();
};

void tst_symbols::reedSolomonVectors_data()
{
    // The number of ecc values is also the generator's degree. In the first row each pair of
    // digits becomes 130 plus its value: 12, 34 and 56 give 142, 164 and 186.
    QTest::addColumn<int>("poly");
    QTest::addColumn<int>("firstRoot");
    QTest::addColumn<QVector<int>>("data");
    QTest::addColumn<QVector<int>>("ecc");
    // "123456" in a 10 x 10 Data Matrix.
    QTest::newRow("data matrix 123456") << 301 << 1 << QVector<int> { 142, 164, 186 }
                                        << QVector<int> { 114, 25, 5, 88, 102 };
    // "01234567" in a version 1-M QR Code.
    QTest::newRow("qr 01234567 1-M") << 285 << 0 << QVector<int> { 16,  32, 12,  86, 97,  128, 236, 17,
                                                                   236, 17, 236, 17, 236, 17,  236, 17 }
                                     << QVector<int> { 165, 36, 212, 193, 237, 54, 199, 135, 44, 85 };
}

void tst_symbols::reedSolomonVectors()
{
    QFETCH(int, poly);
    QFETCH(int, firstRoot);
    QFETCH(QVector<int>, data);
    QFETCH(QVector<int>, ecc);
    const int nsym = ecc.size();
    // The module-wide coder works on shared tables: field first, then generator, then any number
    // of encodes until rs_free_tables(). Both the byte and the word form run on this one set-up.
    rs_init_field(poly);
    rs_init_generator(nsym, firstRoot);
    std::vector<unsigned char> bytes(data.begin(), data.end());
    // Filled with junk, as is wordRes, so that an encoder building on what the buffer held before
    // would give wrong values.
    std::vector<unsigned char> res(nsym, 0xAA);
    rs_encode_bytes(int(bytes.size()), bytes.data(), res.data());
    std::vector<unsigned int> words(data.begin(), data.end());
    std::vector<unsigned int> wordRes(nsym, 7);
    rs_encode_words(int(words.size()), words.data(), wordRes.data());
    rs_free_tables();
    for (int i = 0; i < nsym; ++i) {
        // With five correction values res[4] has to be ecc[0], 114 in the first row, and res[0]
        // the last, 102.
        QCOMPARE(int(res[nsym - 1 - i]), ecc[i]); // read backwards
        QCOMPARE(int(wordRes[nsym - 1 - i]), ecc[i]);
    }
    // The kept code divides its first block by the field's logs and later
    // ones by its table of products: every block comes out the same.
    const ReedSolomonCode* code = ReedSolomonCode::get(poly, firstRoot, nsym);
    QVERIFY(code);
    for (int block = 0; block < 3; ++block) {
        std::vector<std::uint8_t> kept(std::size_t(nsym), 0xAA);
        // Unlike the module-wide coder, this one writes its values in the order they have in the
        // symbol, so they are compared index by index.
        code->encode(bytes.data(), int(bytes.size()), 1, kept.data());
        for (int i = 0; i < nsym; ++i)
            QCOMPARE(int(kept[std::size_t(i)]), ecc[i]);
    }
}

void tst_symbols::reedSolomonEmptyData()
{
    rs_init_field(301);
    rs_init_generator(5, 1);
    // Starts non-zero to show that the encoder clears it: with no data the remainder is all zeros,
    // and the null pointer must not be read.
    unsigned char res[5] = { 1, 2, 3, 4, 5 };
    rs_encode_bytes(0, nullptr, res);
    rs_free_tables();
    for (unsigned char r : res)
        QCOMPARE(int(r), 0);
    // Without tables nothing is written and nothing breaks.
    unsigned char untouched[2] = { 9, 9 };
    const unsigned char data[1] = { 1 };
    rs_encode_bytes(1, data, untouched);
    QCOMPARE(int(untouched[0]), 9);
}

// Every degree a Data Matrix code can have, and a few beyond (built on
// first use rather than made at compile time), gives the error correction
// of the module-wide coder, which builds its field and generator apart: on
// the first block (divided by logs) and on later ones (by products).
void tst_symbols::reedSolomonEveryDataMatrixDegree()
{
    std::mt19937 random(20261214);
    for (int degree = 1; degree <= 72; ++degree) {
        // From 1 to 60 bytes, so some blocks are shorter than the degree and some longer. The
        // fixed seed gives the same blocks on every run.
        std::vector<unsigned char> data(std::size_t(1 + random() % 60));
        for (unsigned char& byte : data)
            byte = static_cast<unsigned char>(random() & 0xFF);
        rs_init_field(301);
        rs_init_generator(degree, 1);
        std::vector<unsigned char> reversed(std::size_t(degree), 0);
        rs_encode_bytes(int(data.size()), data.data(), reversed.data());
        rs_free_tables();
        // Turned round, because the module-wide coder puts the last correction value first and
        // ReedSolomonCode the other way about.
        const std::vector<std::uint8_t> expected(reversed.rbegin(), reversed.rend());
        const ReedSolomonCode* code = ReedSolomonCode::get(301, 1, degree);
        QVERIFY(code);
        QCOMPARE(code->degree(), degree);
        for (int block = 0; block < 2; ++block) {
            std::vector<std::uint8_t> ecc(std::size_t(degree), 0xAA);
            code->encode(data.data(), int(data.size()), 1, ecc.data());
            QVERIFY2(ecc == expected, qPrintable(QStringLiteral("degree %1, block %2").arg(degree).arg(block)));
        }
    }
}

// Symbols made on several threads at once, while the encoder builds what it
// keeps for each size on first use (this runs before any other symbol), come
// out as the same texts make them on one thread afterwards.
void tst_symbols::dataMatrixFromSeveralThreads()
{
    QVector<QByteArray> texts;
    // Lengths grow by about half each time: 1, 2, 4, 7, 11, 17 and so on to 1064. That makes 16
    // lengths with three texts each, 48 in all, spread over many symbol sizes.
    for (int length = 1; length <= 1500; length = length * 3 / 2 + 1) {
        texts << QByteArray("Lot 4711 part 0815 line 3, shift B; ").repeated(length / 36 + 1).left(length)
              << QByteArray(length, 'Q') << QByteArray(length, char(0xE4));
    }
    constexpr int Threads = 6;
    // Sized before the threads start. Each thread appends to its own entry alone, so the results
    // need no lock.
    QVector<QVector<QByteArray>> made(Threads);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        // The thread number is captured by value, since the loop goes on changing t while the
        // threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < texts.size(); ++i) {
                // Each thread starts elsewhere, so first uses of a size meet.
                Symbol s = encodeDataMatrix(texts[(i + 5 * t) % texts.size()], t % 2 == 0, 0);
                // Copies the rows with their end marks, (10 + 1) * 10 = 110 bytes for a 10 x 10
                // symbol. A failed encode is stored as an empty array, and the comparison below
                // then reports it from the main thread.
                made[t] << (s.matrix ? QByteArray(s.matrix, (s.width + 1) * s.height) : QByteArray());
                dmatrix_free(s.matrix);
            }
        });
    }
    // All threads are joined before the first check: a failing QVERIFY returns from the function,
    // and destroying a std::thread that is still joinable ends the program.
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < Threads; ++t) {
        for (int i = 0; i < texts.size(); ++i) {
            // The same index and square-only rule as in the threads, so entry i of thread t meets
            // its own input again: for t = 2 and i = 40 that is text (40 + 10) % 48 = 2.
            Symbol s = encodeDataMatrix(texts[(i + 5 * t) % texts.size()], t % 2 == 0, 0);
            QVERIFY(s.matrix);
            const QByteArray alone(s.matrix, (s.width + 1) * s.height);
            dmatrix_free(s.matrix);
            QVERIFY2(made[t][i] == alone, qPrintable(QStringLiteral("thread %1, text %2").arg(t).arg(i)));
        }
    }
}

void tst_symbols::dataMatrixWorkedExample()
{
    const datamatrix::SymbolSize* size = nullptr;
    std::vector<std::uint8_t> codewords;
    // size points to the chosen entry only after success, so this check has to come before it is
    // used.
    QVERIFY(datamatrix::symbolCodewords(reinterpret_cast<const unsigned char*>("123456"), 6, true, 0, size, codewords));
    QCOMPARE(size->columns, 10);
    // Three data codewords followed by their five correction codewords; these 64 bits fill the 8 x
    // 8 modules inside the border of a 10 x 10 symbol.
    QCOMPARE(codewords, (std::vector<std::uint8_t> { 142, 164, 186, 114, 25, 5, 88, 102 }));
    Symbol s = encodeDataMatrix("123456", true, 0);
    QCOMPARE(s.width, 10);
    QCOMPARE(s.sizeIndex, 0);
    QCOMPARE(checkDataMatrix(s, "123456", Zxing | Libdmtx), QString());
    dmatrix_free(s.matrix);
}

void tst_symbols::dataMatrixSizeChoice_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("squareOnly");
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Two numberings meet here. The request is the number a caller gives for a size, the sizeIndex
    // its position in the order that automatic choice follows: request 25 is 18 x 8 at position 2,
    // request 26 is 32 x 8 at position 4.
    QTest::addColumn<int>("sizeIndex");
    const QByteArray twenty = "12345678901234567890";
    QTest::newRow("123456 request 18x8") << QByteArray("123456") << false << 25 << 18 << 8 << 2;
    QTest::newRow("20 digits request 1") << twenty << false << 1 << 32 << 8 << 4;
    // Twenty digits make 10 codewords. Both 32 x 8 and 16 x 16 hold them, and square-only rules
    // out the first unless it is requested by number, as two rows further down.
    QTest::newRow("20 digits square only") << twenty << true << 1 << 16 << 16 << 5;
    QTest::newRow("rectangle requested when square only") << QByteArray("123456") << true << 25 << 18 << 8 << 2;
    QTest::newRow("request that fits when square only") << twenty << true << 26 << 32 << 8 << 4;
    QTest::newRow("too small request when square only")
        << QByteArray("1234567890123456789012") << true << 26 << 16 << 16 << 5;
    QTest::newRow("request 0") << twenty << false << 0 << 32 << 8 << 4;
    QTest::newRow("request 43") << twenty << false << 43 << 32 << 8 << 4;
    QTest::newRow("request -1") << twenty << false << -1 << 32 << 8 << 4;
    // An odd digit takes a codeword to itself: 12, 34 and 5 make three, just what 10 x 10 holds.
    QTest::newRow("12345") << QByteArray("12345") << false << 0 << 10 << 10 << 0;
    // Automatic never takes the further rectangles: 18 codewords go to
    // 18 x 18, not to 48 x 8 (position 8).
    QTest::newRow("automatic skips 48x8") << QByteArray(36, '7') << false << 0 << 18 << 18 << 7;
    QTest::newRow("48x8 when requested") << QByteArray(36, '7') << false << 31 << 48 << 8 << 8;
    // A further rectangle that holds the data is used even where it comes
    // before the automatic choice (23 codewords: 22 x 22, position 12).
    QTest::newRow("46 digits: 64x8 when requested") << QByteArray(46, '4') << false << 32 << 64 << 8 << 11;
    QTest::newRow("46 digits: 64x8 when requested, square only") << QByteArray(46, '4') << true << 32 << 64 << 8 << 11;
    QTest::newRow("46 digits automatic") << QByteArray(46, '4') << false << 0 << 22 << 22 << 12;
    QTest::newRow("50 digits: 64x8 too small") << QByteArray(50, '4') << false << 32 << 22 << 22 << 12;
    // 3116 digits make 1558 codewords, the full capacity of the largest size.
    QTest::newRow("3116 digits fill 144x144") << QByteArray(3116, '5') << false << 0 << 144 << 144 << 41;
}

void tst_symbols::dataMatrixSizeChoice()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, squareOnly);
    QFETCH(int, request);
    Symbol s = encodeDataMatrix(text, squareOnly, request);
    QVERIFY(s.matrix);
    QTEST(s.width, "width");
    QTEST(s.height, "height");
    QTEST(s.sizeIndex, "sizeIndex");
    // libdmtx knows only the 30 standard sizes; zxing-cpp reads the further
    // rectangles too, 64 x 8 among them.
    bool libdmtxReads = false;
    for (int n = 1; n <= 30; ++n)
        libdmtxReads = libdmtxReads || (sizeOf(n).columns == s.width && sizeOf(n).rows == s.height);
    QCOMPARE(checkDataMatrix(s, text, libdmtxReads ? Zxing | Libdmtx : Zxing), QString());
    dmatrix_free(s.matrix);
}

void tst_symbols::dataMatrixEverySize_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<int>("request");
    const char* kinds[] = { "digits", "ascii", "c40", "text", "x12", "edifact", "base256" };
    // Thirty sizes by seven kinds of text give 210 rows, each named after its size and kind.
    for (int request = 1; request <= 30; ++request) {
        for (const char* kind : kinds) {
            const datamatrix::SymbolSize& size = sizeOf(request);
            QTest::addRow("%dx%d %s", size.columns, size.rows, kind) << QByteArray(kind) << request;
        }
    }
}

// Each size filled to the brim with text of each scheme: requested, then
// automatic with square-only off and on; both readers read every symbol.
void tst_symbols::dataMatrixEverySize()
{
    QFETCH(QByteArray, kind);
    QFETCH(int, request);
    const datamatrix::SymbolSize& size = sizeOf(request);
    // The longest text that still fits leaves little or no padding, so the end-of-data handling of
    // each scheme is exercised at the edge of the symbol.
    const int length = longestFit(kind, request);
    QVERIFY2(length > 0, "nothing fits");
    const QByteArray text = schemeText(kind, length);

    Symbol requested = encodeDataMatrix(text, false, request);
    QCOMPARE(requested.width, size.columns);
    QCOMPARE(requested.height, size.rows);
    QCOMPARE(requested.sizeIndex, size.position);
    QCOMPARE(checkDataMatrix(requested, text, Zxing | Libdmtx), QString());
    dmatrix_free(requested.matrix);

    for (bool squareOnly : { false, true }) {
        Symbol automatic = encodeDataMatrix(text, squareOnly, 0);
        QVERIFY(automatic.matrix);
        const datamatrix::SymbolSize* chosen = nullptr;
        // Turns the position the encoder reports back into a size, looking only at the 30 standard
        // requests; if none matches, automatic took a further rectangle.
        for (int n = 1; n <= 30; ++n) {
            if (sizeOf(n).position == automatic.sizeIndex)
                chosen = &sizeOf(n);
        }
        QVERIFY2(chosen, "automatic took a size outside 1-30");
        QCOMPARE(automatic.width, chosen->columns);
        QCOMPARE(automatic.height, chosen->rows);
        // Without square-only, the requested size is itself a candidate, so automatic must not end
        // up behind it. With square-only a larger square may be needed, so there only the shape is
        // checked.
        if (squareOnly)
            QVERIFY(chosen->isSquare());
        else
            QVERIFY(chosen->position <= size.position);
        QCOMPARE(checkDataMatrix(automatic, text, Zxing), QString());
        dmatrix_free(automatic.matrix);
    }
}

// Sizes 31-42 are made only on request. zxing-cpp reads those of them that
// a later standard adopted; the three others no reader knows.
void tst_symbols::dataMatrixFurtherRectangles()
{
    QStringList unread;
    for (int request = 31; request <= 42; ++request) {
        const datamatrix::SymbolSize& size = sizeOf(request);
        for (const char* kind : { "ascii", "c40", "base256" }) {
            const int length = longestFit(kind, request);
            QVERIFY(length > 0);
            const QByteArray text = schemeText(kind, length);
            Symbol s = encodeDataMatrix(text, false, request);
            QCOMPARE(s.width, size.columns);
            QCOMPARE(s.height, size.rows);
            const QString problem = checkDataMatrix(s, text, Zxing);
            dmatrix_free(s.matrix);
            // A size the reader does not know is noted once and its other kinds of text are
            // skipped. Any other problem, such as wrong bytes, still fails the test below.
            if (problem.startsWith("zxing cannot read")) {
                unread << QStringLiteral("%1x%2").arg(size.columns).arg(size.rows);
                break;
            }
            QCOMPARE(problem, QString());
        }
    }
    unread.removeDuplicates();
    qInfo("zxing-cpp does not read: %s", qPrintable(unread.join(", ")));
    // Compared as an exact list, in request order, so a reader that learns one of these sizes, or
    // loses another, makes the test fail.
    QCOMPARE(unread, (QStringList { "32x24", "36x24", "32x26" }));
}

// Every size's symbol of arbitrary codewords is its finder and alignment
// borders drawn around the codewords placed in the mapping matrix, region
// by region (the small sizes' layouts are made at compile time; three sizes
// no reader knows are checked only here).
void tst_symbols::dataMatrixLayoutEverySize()
{
    std::mt19937 random(20261214);
    // A few rounds of codewords, so that a module taken from the wrong bit
    // differs from the right one in some round.
    for (int round = 0; round < 8; ++round) {
        for (int request = 1; request <= datamatrix::symbolSizeCount(); ++request) {
            const datamatrix::SymbolSize& size = sizeOf(request);
            std::vector<std::uint8_t> codewords(std::size_t(size.dataCodewords + size.eccCodewords));
            for (std::uint8_t& word : codewords)
                word = std::uint8_t(random() & 0xFF);
            char* matrix = datamatrix::writeSymbol(size, codewords);
            QVERIFY(matrix);
            // A region's own border takes one module on each side. A 32 x 32 symbol has four
            // regions of 16 x 16, each with 14 x 14 data modules, and its mapping matrix is 28 x
            // 28 with no borders in it.
            const int dataWidth = size.regionWidth - 2;
            const int dataHeight = size.regionHeight - 2;
            const int mappingColumns = size.regionColumns * dataWidth;
            const std::vector<std::uint8_t> mapping =
                datamatrix::placeCodewords(codewords, size.regionRows * dataHeight, mappingColumns);
            // The first mismatch is kept as text and reported after the matrix has been freed.
            QString wrong;
            for (int r = 0; r < size.rows && wrong.isEmpty(); ++r) {
                QCOMPARE(matrix[r * (size.columns + 1) + size.columns], 'A');
                for (int c = 0; c < size.columns; ++c) {
                    const int row = r % size.regionHeight; // from the top of its region
                    const int col = c % size.regionWidth;
                    bool dark;
                    // The order of these cases settles the corners. The solid left column and
                    // bottom row win over the alternating edges, and the top-right corner goes by
                    // the top row, where its odd column makes it light. For data, row 17, column
                    // 18 of a 32 x 32 symbol is row 1, column 2 of the lower right region, which
                    // is mapping row 14, column 15: index 14 * 28 + 15 = 407.
                    if (col == 0 || row == size.regionHeight - 1)
                        dark = true;
                    else if (row == 0)
                        dark = col % 2 == 0;
                    else if (col == size.regionWidth - 1)
                        dark = row % 2 == 1;
                    else
                        dark = mapping[std::size_t(((r / size.regionHeight) * dataHeight + row - 1) * mappingColumns
                                                   + (c / size.regionWidth) * dataWidth + col - 1)]
                            == 1;
                    if (matrix[r * (size.columns + 1) + c] != (dark ? '*' : ' ')) {
                        wrong =
                            QStringLiteral("%1x%2: row %3, column %4").arg(size.columns).arg(size.rows).arg(r).arg(c);
                        break;
                    }
                }
            }
            dmatrix_free(matrix);
            QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        }
    }
}

void tst_symbols::dataMatrixRandomTexts()
{
    // Runs of text of different kinds glued together make the encoder switch
    // schemes at random places.
    const QByteArray pools[] = { "0123456789",
                                 "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789",
                                 "abcdefghijklmnopqrstuvwxyz 0123456789",
                                 "ABC*>\r 0123456789",
                                 "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^ !\"#$%&'()*+,-./0123456789:;<=>?",
                                 "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~",
                                 QByteArray() };
    std::mt19937 random(randomSeed(5));
    const int rounds = randomRounds();
    int encoded = 0;
    for (int round = 0; round < rounds; ++round) {
        // A third of the rounds go up to 3200 bytes, into the largest sizes and past them; the
        // rest stay within 120, where a change of scheme weighs most.
        const int target = round % 3 == 0 ? int(random() % 3200) + 1 : int(random() % 120) + 1;
        QByteArray text;
        while (text.size() < target) {
            // The last pool is empty on purpose and stands for any byte value at all.
            const QByteArray& pool = pools[random() % 7];
            const int run = int(random() % 12) + 1;
            for (int i = 0; i < run; ++i)
                text.append(pool.isEmpty() ? char(random() & 0xFF) : pool[int(random() % unsigned(pool.size()))]);
        }
        // The last run can overshoot the target by up to 11 bytes.
        text.truncate(target);
        const bool squareOnly = random() % 2;
        // From 0 to 30: automatic or one of the standard sizes, never a further rectangle. A
        // request too small for the text is no failure, as the encoder then picks another size.
        const int request = int(random() % 31);
        Symbol s = encodeDataMatrix(text, squareOnly, request);
        if (!s.matrix)
            continue; // too long for any size
        ++encoded;
        const QString problem = checkDataMatrix(s, text, s.width <= 52 ? Zxing | Libdmtx : Zxing);
        dmatrix_free(s.matrix);
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("round %1 (%2 bytes): %3 text %4")
                                .arg(round)
                                .arg(text.size())
                                .arg(problem)
                                .arg(QString::fromLatin1(text.toHex()))));
    }
    // Rounds with no symbol are skipped above, so this makes sure that enough of them were really
    // read back.
    QVERIFY(encoded > rounds / 2);
}

void tst_symbols::dataMatrixFailures_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("fits");
    QTest::newRow("empty") << QByteArray() << false;
    // 3117 digits need 1558 pairs and a codeword for the last digit, one more than the 1558 there
    // are.
    QTest::newRow("3117 digits") << QByteArray(3117, '5') << false;
    // Capital letters go in C40: 2335 of them end with one value pending and
    // one codeword left; 2336 leave two values and cannot be finished.
    QTest::newRow("2335 capitals") << QByteArray(2335, 'Q') << true;
    // 2335 is 778 * 3 + 1. At two codewords for three letters, plus one to switch to C40, 1557 are
    // used and the single codeword left takes the last letter. With 2336 two letters would have to
    // share it.
    QTest::newRow("2336 capitals") << QByteArray(2336, 'Q') << false;
    QTest::newRow("1555 binary bytes") << QByteArray(1555, char(0xE4)) << true;
    // Binary data costs one codeword to switch and two for its length, so 1555 bytes come to
    // exactly 1558 codewords and 1556 are one too many.
    QTest::newRow("1556 binary bytes") << QByteArray(1556, char(0xE4)) << false;
}

void tst_symbols::dataMatrixFailures()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, fits);
    int width = 0;
    int height = 0;
    // No real position is negative, so finding -3 again shows that a failed call left it alone.
    int sizeIndex = -3;
    char* matrix = dmatrix_encode(&width, &height, &sizeIndex, reinterpret_cast<const unsigned char*>(text.constData()),
                                  text.size(), false, 0);
    if (!fits) {
        QVERIFY(!matrix);
        QCOMPARE(width, 0);
        QCOMPARE(height, 0);
        QCOMPARE(sizeIndex, -3);
        return;
    }
    QVERIFY(matrix);
    // Each row that fits is right at the limit, so the largest size is the only answer.
    QCOMPARE(width, 144);
    Symbol s { matrix, width, height, sizeIndex };
    QCOMPARE(checkDataMatrix(s, text, Zxing | Libdmtx), QString());
    dmatrix_free(matrix);
    // Null pointers are refused, not written through.
    QVERIFY(!dmatrix_encode(nullptr, &height, &sizeIndex, reinterpret_cast<const unsigned char*>("A"), 1, false, 0));
    QVERIFY(!dmatrix_encode(&width, &height, &sizeIndex, nullptr, 1, false, 0));
}

void tst_symbols::qrWorkedExamples()
{
    Symbol s = encodeQr("HELLO WORLD", 0, 0);
    QCOMPARE(s.width, 21);
    QString level;
    QCOMPARE(checkQr(s, "HELLO WORLD", &level), QString());
    // Nobody asked for Q. The text needs 4 + 9 + 61 = 74 bits; version 1 holds 104 bits at Q and
    // 72 at H, so Q is the highest level that costs no larger symbol.
    QCOMPARE(level, QStringLiteral("Q"));
    qr_free(s.matrix);

    std::vector<std::uint16_t> characters;
    QVERIFY(qrcode::toCharacters(reinterpret_cast<const unsigned char*>("01234567"), 8, characters));
    // The text gives 4 mode bits, a 10-bit count and 27 bits of digits (012, 345, 67), 41 in all.
    // The terminator and zero bits round that up to six codewords, and 236 and 17 take turns in
    // the other ten.
    const std::vector<std::uint8_t> data =
        qrcode::makeDataCodewords(qrcode::chooseSegments(characters, 1), characters, 1, 16);
    QCOMPARE(data,
             (std::vector<std::uint8_t> { 16, 32, 12, 86, 97, 128, 236, 17, 236, 17, 236, 17, 236, 17, 236, 17 }));
}

void tst_symbols::qrSegments_data()
{
    QTest::addColumn<QString>("text");
    // A new segment has to earn its header. In version 1 that is 14 bits for numeric, 13 for
    // alphanumeric and 12 for byte, and going back to the former mode costs another. In "abc DEF
    // ghi" the capitals take 24 bits as bytes, but 13 + 17 + 12 = 42 on their own.
    QTest::addColumn<QString>("modes"); // N numeric, A alphanumeric, B byte, K Kanji, one per segment
    QTest::newRow("12345") << "12345"
                           << "N";
    QTest::newRow("123456") << "123456"
                            << "N";
    QTest::newRow("HELLO WORLD") << "HELLO WORLD"
                                 << "A";
    QTest::newRow("short capitals in bytes") << "abc DEF ghi"
                                             << "B";
    // Ten digits take 80 bits as bytes, against 14 + 34 + 12 = 60 as a numeric segment with a new
    // byte segment after it.
    QTest::newRow("long digits between bytes") << "lot 1234567890 ok"
                                               << "BNB";
    QTest::newRow("short digits join capitals") << "ABC123DEFGH"
                                                << "A";
    QTest::newRow("kanji and capitals") << QString::fromUtf8("漢字ABCDEFGH") << "KA";
    QTest::newRow("e acute is a byte") << QString::fromUtf8("é") << "B";
    QTest::newRow("U+3042 is Kanji") << QString::fromUtf8("あ") << "K";
    QTest::newRow("digits and capitals between words") << "Lot 20261212 PART-NO 778899 line 3, shift B; "
                                                       << "BNAB";
    // The digit costs 8 bits as a byte; a segment of its own would need 14 + 4 + 12 = 30.
    QTest::newRow("one digit stays in bytes") << "a1b"
                                              << "B";
}

void tst_symbols::qrSegments()
{
    QFETCH(QString, text);
    const QByteArray utf8 = text.toUtf8();
    std::vector<std::uint16_t> characters;
    QVERIFY(qrcode::toCharacters(reinterpret_cast<const unsigned char*>(utf8.constData()), utf8.size(), characters));
    QString modes;
    // The mode's number picks its letter, so this leans on the enumeration running numeric,
    // alphanumeric, byte, Kanji from 0.
    for (const qrcode::Segment& segment : qrcode::chooseSegments(characters, 1))
        modes += QChar("NABK"[int(segment.mode)]);
    QTEST(modes, "modes");
}

void tst_symbols::qrModes_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("numeric") << "31415926535897932384626433832795";
    QTest::newRow("alphanumeric") << "PART-NO: 4711/B $25.00 +10% *";
    QTest::newRow("byte") << "Serial number: abc-123 {lot 7}";
    QTest::newRow("kanji") << QString::fromUtf8("日本語の漢字テスト東京大阪");
    QTest::newRow("latin-1") << QString::fromUtf8("Café crème, Größe 5 µm ±0,1");
    QTest::newRow("mixed") << QString::fromUtf8("LOT 20261212 製造番号 ABCDEF-778899 品質 ok 1234567890123");
    QTest::newRow("empty") << QString();
}

void tst_symbols::qrModes()
{
    QFETCH(QString, text);
    // Level 0 is automatic, 1 to 4 are L to H. The version is left open, so a higher level may
    // take a larger symbol.
    for (int level = 0; level <= 4; ++level) {
        Symbol s = encodeQr(text.toUtf8(), level, 0);
        QVERIFY(s.matrix);
        // An empty text must still give a symbol, but it is not read back.
        if (!text.isEmpty())
            QCOMPARE(checkQr(s, qrContent(text)), QString());
        qr_free(s.matrix);
    }
}

// Every version at every level, each filled to the brim with text that
// switches modes, so that the level cannot be raised.
void tst_symbols::qrEveryVersionAndLevel()
{
    QString source;
    std::mt19937 random(40);
    const QString pools[] = { "0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:", "abcdefghijklmnopqrstuvwxyz!?#",
                              QString::fromUtf8("日本語漢字製造番号品質東京") };
    // Longer than any symbol can hold, as 7089 digits are the most, so the bisection below starts
    // with an upper end that cannot fit.
    while (source.size() < 7200) {
        const QString& pool = pools[random() % 4];
        const int run = int(random() % 20) + 1;
        for (int i = 0; i < run; ++i)
            source += pool[int(random() % unsigned(pool.size()))];
    }
    const char* levelNames[] = { "L", "M", "Q", "H" };
    for (int version = 1; version <= 40; ++version) {
        for (int level = 1; level <= 4; ++level) {
            // A matrix is proof enough here: a requested QR version that is too small fails, where
            // a Data Matrix request would go over to another size.
            auto fits = [&](int length) {
                Symbol s = encodeQr(source.left(length).toUtf8(), level, version);
                qr_free(s.matrix);
                return s.matrix != nullptr;
            };
            int low = 1;
            int high = source.size();
            // The same bisection as in longestFit(), except that one character is taken to fit
            // without a try. The middle is rounded up here too, so that low moves when the two are
            // next to each other.
            while (low < high) {
                const int mid = (low + high + 1) / 2;
                if (fits(mid))
                    low = mid;
                else
                    high = mid - 1;
            }
            const QString text = source.left(low);
            Symbol s = encodeQr(text.toUtf8(), level, version);
            QVERIFY(s.matrix);
            QString readLevel;
            const QString problem = checkQr(s, qrContent(text), &readLevel);
            qr_free(s.matrix);
            QVERIFY2(
                problem.isEmpty(),
                qPrintable(
                    QStringLiteral("version %1 level %2: %3").arg(version).arg(levelNames[level - 1]).arg(problem)));
            QCOMPARE(s.width, 17 + 4 * version);
            // The level comes from what the reader found in the symbol, not from what was asked
            // for. A text that left room would show a higher one here.
            QCOMPARE(readLevel, QString::fromLatin1(levelNames[level - 1]));
        }
    }
}

void tst_symbols::qrChosenLevelIsMinimum_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("level");
    // Automatic: smallest version at L, then the highest level that fits.
    QTest::newRow("automatic") << QByteArray("HELLO WORLD") << 0 << 1 << "Q";
    QTest::newRow("L is raised") << QByteArray("HELLO WORLD") << 1 << 1 << "Q";
    // The 74 bits of this text miss version 1 at H by two bits. The level asked for is a minimum,
    // so the version grows and the level is not lowered.
    QTest::newRow("H takes a larger version") << QByteArray("HELLO WORLD") << 4 << 2 << "H";
    // 34 digits need 4 + 10 + 114 = 128 bits, exactly the 16 codewords of version 1 at M; Q has
    // room for 104.
    QTest::newRow("M stays when nothing more fits") << QByteArray(34, '1') << 2 << 1 << "M";
    QTest::newRow("out of range is automatic") << QByteArray("HELLO WORLD") << 9 << 1 << "Q";
}

void tst_symbols::qrChosenLevelIsMinimum()
{
    QFETCH(QByteArray, text);
    QFETCH(int, chosen);
    QFETCH(int, version);
    Symbol s = encodeQr(text, chosen, 0);
    QCOMPARE(s.width, 17 + 4 * version);
    QString level;
    QCOMPARE(checkQr(s, text, &level), QString());
    QTEST(level, "level");
    qr_free(s.matrix);
}

// The version chosen for mixed texts is the smallest the text fits: never
// larger than libqrencode's, and the mixed text of 150 characters takes
// version 6 at level L (a split by runs alone took 7).
void tst_symbols::qrSmallestVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("level");   // 1 L .. 4 H
    QTest::addColumn<int>("version"); // 0: only judged against libqrencode
    // The phrase is 45 characters long, so four copies are cut to 150 and the text ends in the
    // middle of one.
    std::string mixed;
    while (mixed.size() < 150)
        mixed += "Lot 20261212 PART-NO 778899 line 3, shift B; ";
    mixed.resize(150);
    QTest::newRow("mixed 150 at L") << QString::fromStdString(mixed) << 1 << 6;
    QTest::newRow("mixed 150 at H") << QString::fromStdString(mixed) << 4 << 0;
    QTest::newRow("mixed 150 at M") << QString::fromStdString(mixed) << 2 << 0;
    QTest::newRow("digit runs in words") << "ab12cd345ef6789gh01234ij567890kl1234567mn" << 1 << 0;
    QTest::newRow("capitals and digits") << "PART-NO:778899/A LOT 20261212 SN 0000001234 QTY 12 REV C" << 1 << 0;
    QTest::newRow("URL with a number") << "https://example.com/p?id=12345678901234567890&lot=AB-99" << 1 << 0;
    QTest::newRow("Latin-1 and digits") << QString::fromUtf8("Größe 5 µm, Lot 20261212, Café 12345678") << 1 << 0;
    QTest::newRow("Kanji and digits") << QString::fromUtf8("製造番号123456789012品質東京0987654321") << 1 << 0;
    QString longMixed;
    std::mt19937 random(randomSeed(6));
    const QString pools[] = { "0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:", "abcdefghijklmnopqrstuvwxyz!?#" };
    while (longMixed.size() < 1200) {
        const QString& pool = pools[random() % 3];
        const int run = int(random() % 24) + 1;
        for (int i = 0; i < run; ++i)
            longMixed += pool[int(random() % unsigned(pool.size()))];
    }
    QTest::newRow("random runs, 300 at L") << longMixed.left(300) << 1 << 0;
    // Count fields grow at versions 10 and 27, which makes each new segment dearer. A split that
    // is best for a small version need not be best for a larger one, so longer texts are tried as
    // well.
    QTest::newRow("random runs, 1200 at L, count fields of 10-26") << longMixed << 1 << 0;
    QTest::newRow("random runs, 1200 at H") << longMixed << 4 << 0;
}

void tst_symbols::qrSmallestVersion()
{
    QFETCH(QString, text);
    QFETCH(int, level);
    QFETCH(int, version);
    Symbol s = encodeQr(text.toUtf8(), level, 0);
    QVERIFY(s.matrix);
    const QByteArray content = qrContent(text);
    QCOMPARE(checkQr(s, content), QString());
    qr_free(s.matrix);
    const int ours = (s.width - 17) / 4;
    // Rows with version 0 have no fixed answer. They are still read back above, and judged below
    // where libqrencode was built in.
    if (version)
        QCOMPARE(ours, version);
#ifdef BRIVOLTE_HAVE_LIBQRENCODE
    // A Kanji character is two bytes in content and characters up to U+00FF are one, so the sizes
    // differ only if Kanji are there: U+3042 gives 2 against 1, "Café" 4 against 4.
    const bool kanji = content.size() != text.size();
    // libqrencode counts its levels from 0, hence the minus one, and picks the smallest version
    // itself when given 0. It reads up to a zero byte, so the texts must not hold one.
    QRcode* code =
        QRcode_encodeString(content.constData(), 0, QRecLevel(level - 1), kanji ? QR_MODE_KANJI : QR_MODE_8, 1);
    QVERIFY(code);
    const int theirs = code->version;
    QRcode_free(code);
    QVERIFY2(ours <= theirs, qPrintable(QStringLiteral("version %1, libqrencode %2").arg(ours).arg(theirs)));
#endif
}

void tst_symbols::qrRequestedVersion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("size"); // 0: no symbol
    // 28 bytes need 4 + 8 + 224 = 236 bits. Version 1 has 152 at level L and version 2 has 272, so
    // the smallest symbol is 25 modules wide.
    const QByteArray needsTwo = "https://example.com/brivolte";
    QTest::newRow("40 for a short text") << QByteArray("A1") << 40 << 177;
    QTest::newRow("too small fails") << needsTwo << 1 << 0;
    QTest::newRow("smallest when 0") << needsTwo << 0 << 25;
    QTest::newRow("smallest when 41") << needsTwo << 41 << 25;
    QTest::newRow("7 carries version information") << needsTwo << 7 << 45;
    // 7089 digits need 4 + 14 + 23630 = 23648 bits, to the bit what version 40 holds at level L.
    QTest::newRow("7089 digits fill version 40") << QByteArray(7089, '9') << 0 << 177;
    QTest::newRow("7090 digits fail") << QByteArray(7090, '9') << 0 << 0;
    // 2953 bytes need 4 + 16 + 23624 = 23644 bits; one more byte makes 23652 and passes the 23648
    // there are.
    QTest::newRow("2953 bytes fill version 40") << QByteArray(2953, 'a') << 0 << 177;
    QTest::newRow("2954 bytes fail") << QByteArray(2954, 'a') << 0 << 0;
}

void tst_symbols::qrRequestedVersion()
{
    QFETCH(QByteArray, text);
    QFETCH(int, version);
    QFETCH(int, size);
    Symbol s = encodeQr(text, 0, version);
    if (!size) {
        QVERIFY(!s.matrix);
        // The width started at 0, and a refused call must leave it there or set it so.
        QCOMPARE(s.width, 0);
        return;
    }
    QCOMPARE(s.width, size);
    QCOMPARE(checkQr(s, text), QString());
    qr_free(s.matrix);
}

void tst_symbols::qrRandomTexts()
{
    const QString pools[] = {
        "0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:", "abcdefghijklmnopqrstuvwxyz!\"#&'()<>=?@[]^_`{|}~;,",
        QString::fromUtf8("äöüßéèçñÄÖÜ°±µ¿¡©®"), QString::fromUtf8("日本語漢字製造番号品質東京大阪あいうえおアイウエオ")
    };
    std::mt19937 random(randomSeed(31));
    const int rounds = randomRounds();
    int encoded = 0;
    for (int round = 0; round < rounds; ++round) {
        // One round in four goes up to 4000 characters, enough to reach the high versions or to
        // fit none; the others stay within 200.
        const int target = round % 4 == 0 ? int(random() % 4000) + 1 : int(random() % 200) + 1;
        QString text;
        while (text.size() < target) {
            const QString& pool = pools[random() % 5];
            const int run = int(random() % 15) + 1;
            for (int i = 0; i < run; ++i)
                text += pool[int(random() % unsigned(pool.size()))];
        }
        text.truncate(target);
        const int level = int(random() % 5);
        // About a third of the rounds ask for a version from 0 to 40, which often is too small for
        // the text and gives no symbol.
        const int version = random() % 3 == 0 ? int(random() % 41) : 0;
        Symbol s = encodeQr(text.toUtf8(), level, version);
        if (!s.matrix)
            continue; // too long, or the requested version too small
        ++encoded;
        const QString problem = checkQr(s, qrContent(text));
        qr_free(s.matrix);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
    }
    // Guards against a run in which most rounds were skipped and next to nothing was read back.
    QVERIFY(encoded > rounds / 2);
}

// The mask is chosen on bit-packed lines; it must be the one the plain
// per-module penalty rules pick.
void tst_symbols::qrMaskChoiceMatchesPenalty()
{
    std::mt19937 random(8);
    // Small and large symbols, with version 7 among them, the first that carries version
    // information.
    for (int version : { 1, 2, 6, 7, 11, 12, 20, 27, 28, 33, 40 }) {
        for (int round = 0; round < 3; ++round) {
            qrcode::Grid grid = qrcode::functionPatterns(version);
            std::vector<std::uint8_t> codewords(std::size_t(qrcode::totalCodewords(version)));
            for (std::uint8_t& codeword : codewords)
                codeword = std::uint8_t(round == 2 ? 0 : random()); // all light data gives long runs
            qrcode::placeCodewords(grid, codewords);
            const qrcode::Level level = qrcode::Level(random() % 4);
            int expected = -1;
            int bestScore = 0;
            for (int mask = 0; mask < 8; ++mask) {
                // Each trial starts from the unmasked modules; masks laid over one another would
                // score a symbol that is never made.
                std::vector<std::uint8_t> trial = grid.dark;
                qrcode::applyMask(trial, grid, mask);
                // The format bits name the mask and count in the penalty, so they have to be drawn
                // before the score is taken.
                qrcode::drawFormat(trial, grid.size, level, mask);
                const int score = qrcode::penalty(trial, grid.size);
                // Strictly less, so the lowest mask number wins a tie. chooseMask() has to settle
                // ties in the same way to pass.
                if (expected < 0 || score < bestScore) {
                    expected = mask;
                    bestScore = score;
                }
            }
            QCOMPARE(qrcode::chooseMask(grid, level), expected);
        }
    }
}

void tst_symbols::qrRejectsBadInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("length"); // bytes handed over, may cut the last sequence
    // INT_MIN stands for the whole array. A plain -1 would not do as well, because negative
    // lengths are themselves a case to test.
    auto row = [](const char* name, const QByteArray& bytes, int length = INT_MIN) {
        QTest::newRow(name) << bytes << (length == INT_MIN ? bytes.size() : length);
    };
    row("stray continuation byte", "A\x80");
    row("C1 overlong lead", "\xC1\xBF");
    row("C0 overlong slash", "\xC0\xAF");
    row("E0 overlong", "\xE0\x80\xAF");
    row("surrogate", "\xED\xA0\x80");
    // Well-formed UTF-8, refused all the same: characters are held in 16 bits, and this one lies
    // beyond them.
    row("four-byte emoji", "\xF0\x9F\x98\x80");
    row("F5 lead", "\xF5\x80\x80\x80");
    row("bad continuation after C3", "\xC3\x28");
    row("bad second continuation", "\xE3\x81\x28");
    row("truncated two-byte", "\xC3");
    row("truncated three-byte", "\xE3\x81");
    // All three bytes are U+3042, a valid Kanji-mode character; with a length of 2 the sequence
    // breaks off and must be refused.
    row("cut by length", "\xE3\x81\x82", 2);
    // These bytes are well-formed and decode to U+FFFF, which is above U+00FF and has no Shift JIS
    // code, so no mode can take it.
    row("not in Shift JIS", "\xEF\xBF\xBF");
    row("negative length", "A", -2);
}

void tst_symbols::qrRejectsBadInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    // Copy exactly the bytes handed over so that a read past length is caught.
    std::vector<unsigned char> exact(bytes.begin(), bytes.begin() + qMax(0, qMin(length, bytes.size())));
    int width = 0;
    int height = 0;
    // For the length of -2 the copy is empty, so a null pointer goes in together with the negative
    // length. In the other rows the length is the size of the copy, 2 for the row cut short.
    char* matrix = qr_encode(&width, &height, exact.empty() ? nullptr : exact.data(),
                             length < 0 ? length : int(exact.size()), 0, 0);
    QVERIFY(!matrix);
    QCOMPARE(width, 0);
    QCOMPARE(height, 0);
}

// Runs on a core application without a display, as nothing here opens a window. The moc output is
// included below because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_symbols)
#include "tst_symbols.moc"
