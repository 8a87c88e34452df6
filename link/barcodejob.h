#ifndef BARCODEJOB_H
#define BARCODEJOB_H

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

// A barcode-printer job: the printer template (a PRN file in the Designs
// folder, in the printer's own language) with its placeholder texts
// replaced by the marking strings of the text blocks the bar combination
// names, kept as "<base name>.ba1" in the Settings folder and written raw
// to the printer port (PrinterPort). Everything but the replaced texts
// reaches the printer byte for byte.
class BarcodeJob
{
public:
    enum Result {
        Printed = 0,                 // every byte went to the printer (also: nothing to print)
        TemplateUnreadable = 1,      // the PRN file is missing, unreadable or not a plain file name
        JobFileUnwritable = 2,       // the filled job could not be kept in the Settings folder
        NoTemplateOrCombination = 3, // the bar combination or the PRN file name is empty
        NoLocation = 4,              // the printer location is empty
        UnknownLocation = 5,         // the location is no printer port we accept
        NoTextBlockNamed = 6,        // no entry of the bar combination named a text block
        PrinterWriteFailed = 7,      // the printer did not take the whole job
    };

    // How long the printer may keep us waiting for the whole job.
    static constexpr int DefaultTimeoutMs = 10000;

    // One entry "template text:marking position" of a bar combination
    // ("ABC123:2;XYZ:5;"); entries without exactly one ":" or without a
    // whole number are left out.
    struct Entry
    {
        QString text;
        int position = 0;
    };
    static QVector<Entry> parseCombination(const QString& barCombination);

    // The bytes a text takes in the job: Latin-1, the printers' usual code
    // page, when every character has a place in it, else UTF-8.
    static QByteArray encodeText(const QString& text);

    // Replaces, in order, every occurrence of each template text by its
    // replacement. Only the matched bytes change; an empty template text
    // matches nothing.
    static QByteArray fill(QByteArray templateBytes, const QVector<QPair<QString, QString>>& replacements);

    // "<base name>.ba1" for a PRN file name.
    static QString jobFileName(const QString& prnFileName);

    // Gives the marking string of the text block at a marking position;
    // false when there is no text block there.
    using MarkingStringAt = std::function<bool(int position, QString* markingString)>;

    // Runs one job and returns its Result.
    static Result print(const QString& prnFileName, const QString& barCombination, const QString& printerLocation,
                        const MarkingStringAt& markingStringAt, int timeoutMs = DefaultTimeoutMs);
};

#endif
