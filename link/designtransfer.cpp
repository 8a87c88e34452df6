#include "designtransfer.h"

#include <QLoggingCategory>

#include "boundedfile.h"
#include "globals.h"
#include "linklog.h"
#include "machinecommands.h"
#include "machinelink.h"

namespace {
const char* const TestHeading = "test";
}

DesignTransfer::DesignTransfer(MachineLink* machineLink, Writer writer, QObject* parent)
    : QObject(parent)
    , link(machineLink)
    , write(std::move(writer))
{
}

void DesignTransfer::dumpDesign(const QByteArray& design)
{
    QByteArray text;
    text.reserve(design.size() * 6);
    for (const char byte : design)
        text += QByteArray::number(int(static_cast<signed char>(byte))) + "\r\n";
    // Only a record of what was sent: a failed dump keeps the previous one
    // whole and does not stop the transfer.
    const QString path = gDesignsFolder + QStringLiteral("sendingbytes.txt");
    QString reason;
    if (!BoundedFile::replaceInFolder(gDesignsFolder, path, text, &reason))
        qCWarning(lcLink).noquote() << "Design dump" << path << "not written:" << reason;
}

bool DesignTransfer::send(const QByteArray& design)
{
    // Whatever happens to this transfer, the machine's old design is gone.
    heldDesign.transferStarted();
    designbytes = design;
    qCDebug(lcLink) << "1+ Total Bytes being sent + 3 : " << designbytes.size();
    designremainder = design;
    uploading = true;
    emit DisplayProgress(designbytes.size(), true, tr("Sending Design to Machine"));
    const QByteArray command =
        MachineCommands::command(MachineCommands::SendDesign) + MachineCommands::takePiece(designremainder);
    qCDebug(lcLink) << "Actual Bytes Sent 14 = " << command.size();
    // Later pieces go out from the event loop, one per request of the
    // machine: this call returns once the first piece is written.
    const bool written = write(command, false, true, QString());
    // The record of what is sent is written while the first piece goes
    // out: a slow disk must not hold the line.
    dumpDesign(design);
    if (written && uploading && link->type() == LinkType::Tcp)
        link->expectReply(linkTimings.tcpReplyWaitMs);
    if (!written && uploading) {
        // Nothing reached the machine: close the progress.
        uploading = false;
        designremainder.clear();
        emit DisplayProgress(0, false, tr("Sending Design to Machine"));
    }
    return written;
}

void DesignTransfer::sendMore()
{
    if (!uploading || designremainder.isEmpty()) {
        // The whole design is out already: a further request would only
        // send a bare terminator.
        qCDebug(lcLink) << "SENDMOREDATA with nothing left to send ignored";
        return;
    }
    emit DisplayProgress(designbytes.size() - designremainder.size(), false, tr("Sending Design to Machine"));
    // The window may have closed the link or given up on the progress.
    if (!uploading)
        return;
    const QByteArray piece = MachineCommands::takePiece(designremainder);
    qCDebug(lcLink) << "Actual Bytes Sent 13 = " << piece.size();
    if (!write(piece, false, true, QString())) {
        if (uploading)
            emit failed(tr("A piece of the design could not be sent to the machine."));
        return;
    }
    if (uploading && link->type() == LinkType::Tcp)
        link->expectReply(linkTimings.tcpReplyWaitMs);
}

bool DesignTransfer::confirm()
{
    if (!uploading) {
        qCDebug(lcLink) << "DESIGNRECDCOMPLETE with no design being sent ignored";
        return false;
    }
    if (!designremainder.isEmpty()) {
        emit failed(tr("The machine confirmed the design before its last piece was sent."));
        return false;
    }
    uploading = false;
    heldDesign.confirm(designbytes);
    emit DisplayProgress(0, false, tr("Sending Design to Machine"));
    return true;
}

void DesignTransfer::request(bool repeated)
{
    if (!repeated)
        designRepeats = 0;
    link->clearDownload();
    write(MachineCommands::command(MachineCommands::ReadDesign), link->type() == LinkType::Tcp, false,
          link->unansweredReason());
}

void DesignTransfer::requestMore()
{
    write(MachineCommands::command(MachineCommands::MoreDesignBytes), true, true, link->unansweredReason());
}

bool DesignTransfer::repeatAsked()
{
    emit DisplayProgress(0, false, QLatin1String(TestHeading));
    if (++designRepeats > linkTimings.maxDesignRepeats) {
        designRepeats = 0;
        const QString reason = tr("The machine kept asking to repeat the design request; given up.");
        qWarning().noquote() << reason;
        emit LinkFailure(reason);
        return false;
    }
    return true;
}

void DesignTransfer::received(const QByteArray& design)
{
    designRepeats = 0;
    emit DisplayProgress(0, false, QLatin1String(TestHeading));
    emit DesignBytesRecieved(design);
}

void DesignTransfer::abandon()
{
    if (uploading) {
        uploading = false;
        designremainder.clear();
        emit DisplayProgress(0, false, tr("Sending Design to Machine"));
    }
    if (link->isReceivingDesign()) {
        link->clearDownload();
        emit DisplayProgress(0, false, QLatin1String(TestHeading));
    }
}

void DesignTransfer::forget()
{
    uploading = false;
    designremainder.clear();
    designRepeats = 0;
}
