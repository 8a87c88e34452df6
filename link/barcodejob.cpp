/*
 * Turns a printer template into a finished job and sends it to a printer port. print drives the
 * helpers: it checks its arguments, reads the template, parses the combination, asks the caller's
 * callback for each marking string, fills the template, saves the job and last writes it to the
 * port. The first stage that fails ends the run with its Result. The helpers keep no state between
 * calls.
 */
#include "barcodejob.h"

#include <QDebug>
#include <QFileInfo>

#include "boundedfile.h"
#include "globals.h"
#include "linklog.h"
#include "printerport.h"
#include "safefilename.h"

QVector<BarcodeJob::Entry> BarcodeJob::parseCombination(const QString& barCombination)
{
    QVector<Entry> entries;
    const QStringList parts = barCombination.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        const QStringList fields = part.split(QLatin1Char(':'));
        // The trailing ";" of "XYZ:5;" leaves an empty part with one field, dropped here. "A:B:2"
        // has three and is dropped too, so a template text cannot contain a colon.
        if (fields.size() != 2)
            continue;
        bool ok = false;
        // Only the number is trimmed; the template text keeps its spaces and must match the
        // template exactly. Zero and negative positions pass, left to the callback.
        const int position = fields.at(1).trimmed().toInt(&ok);
        if (!ok)
            continue;
        entries.append(Entry { fields.at(0), position });
    }
    return entries;
}

QByteArray BarcodeJob::encodeText(const QString& text)
{
    // One character above 0xFF switches the whole text to UTF-8: "é" alone takes one byte, "é€"
    // takes five.
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return text.toUtf8();
    }
    return text.toLatin1();
}

QByteArray BarcodeJob::fill(QByteArray templateBytes, const QVector<QPair<QString, QString>>& replacements)
{
    // Each pair works on the result of the one before, so order matters: A to B followed by B to C
    // turns A into C.
    for (const QPair<QString, QString>& replacement : replacements) {
        if (replacement.first.isEmpty())
            continue;
        const QByteArray with = encodeText(replacement.second);
        // The template may be stored in either encoding.
        const QByteArray asUtf8 = replacement.first.toUtf8();
        templateBytes.replace(asUtf8, with);
        const QByteArray asJobText = encodeText(replacement.first);
        // For an ASCII placeholder both forms are equal, and a second pass would hit the text just
        // inserted: "A" replaced by "AA" would end as "AAAA".
        if (asJobText != asUtf8)
            templateBytes.replace(asJobText, with);
    }
    return templateBytes;
}

QString BarcodeJob::jobFileName(const QString& prnFileName)
{
    // baseName stops at the first dot, so "label.prn" and "label.v2.prn" share the job file
    // "label.ba1".
    return QFileInfo(prnFileName).baseName() + QStringLiteral(".ba1");
}

BarcodeJob::Result BarcodeJob::print(const QString& prnFileName, const QString& barCombination,
                                     const QString& printerLocation, const MarkingStringAt& markingStringAt,
                                     int timeoutMs)
{
    if (printerLocation.trimmed().isEmpty())
        return NoLocation;
    if (!PrinterPort::isAcceptedLocation(printerLocation)) {
        qCDebug(lcLink).noquote() << "Barcode printer location" << printerLocation << "is no printer port";
        return UnknownLocation;
    }
    if (barCombination.isEmpty() || prnFileName.isEmpty())
        return NoTemplateOrCombination;
    // A name such as ".prn" has an empty base name and would give a job file called just ".ba1".
    if (!isSafeFileName(prnFileName) || QFileInfo(prnFileName).baseName().isEmpty()) {
        qCDebug(lcLink).noquote() << "Barcode printer template" << prnFileName << "is not a plain file name";
        return TemplateUnreadable;
    }
    const QString templatePath = gDesignsFolder + prnFileName;
    QByteArray templateBytes;
    QString templateReason;
    if (BoundedFile::read(templatePath, BoundedFile::PrinterTemplateLimit, &templateBytes, &templateReason)
        != BoundedFile::ReadStatus::Ok) {
        qWarning().noquote() << "Barcode printer template refused:"
                             << BoundedFile::readFailureText(templatePath, templateReason);
        return TemplateUnreadable;
    }

    QVector<QPair<QString, QString>> replacements;
    bool textBlockNamed = false;
    for (const Entry& entry : parseCombination(barCombination)) {
        QString markingString;
        // The callback is tested first because calling an empty std::function throws.
        if (entry.text.isEmpty() || !markingStringAt || !markingStringAt(entry.position, &markingString))
            continue;
        // A block with an empty marking string counts as named too; its placeholder is then erased
        // from the job.
        textBlockNamed = true;
        replacements.append(qMakePair(entry.text, markingString));
    }
    if (!textBlockNamed)
        return NoTextBlockNamed;
    const QByteArray job = fill(templateBytes, replacements);

    // Kept before it is printed; a job that did not reach the disk whole is
    // not printed either.
    const QString jobPath = gSettingsFolder + jobFileName(prnFileName);
    QString jobReason;
    // Named by the program in its own folder: a link there leading out of
    // it is refused, never written through.
    if (!BoundedFile::replaceInFolder(gSettingsFolder, jobPath, job, &jobReason)) {
        qWarning().noquote() << "Barcode printer job" << jobPath << jobReason;
        return JobFileUnwritable;
    }

    QString reason;
    // The saved job file stays in place when this write fails.
    if (!PrinterPort::write(PrinterPort::devicePath(printerLocation), job, timeoutMs, &reason)) {
        qCDebug(lcLink).noquote() << "Barcode printer job not printed on" << printerLocation << "-" << reason;
        return PrinterWriteFailed;
    }
    return Printed;
}
