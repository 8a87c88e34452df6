// The senders of PortMasterAllPorts and what each reply of the machine does;
// the link itself (connection, writer, timers) is in portmasterallports.cpp.
#include "portmasterallports.h"

#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>

#include "checkedfile.h"
#include "commonviewfunc.h"
#include "globals.h"
#include "machinecommands.h"
#include "machinesetuprecord.h"
#include "machinetype.h"

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace {
const char* const TestHeading = "test";
}

void PortMasterAllPorts::getmachinesetup()
{
    qCDebug(lcLink) << "Getting Machine Setup";
    senddatatoport(MachineCommands::command(MachineCommands::ReadSetup));
}

bool PortMasterAllPorts::sendmachinesetup()
{
    emergencystopped = false;
    qCDebug(lcLink) << "Sending Machine Setup";
    if (!machine)
        return false;
    const QByteArray command = MachineCommands::command(MachineCommands::SendSetup)
        + MachineSetupRecord::build(machine, clock()) + MachineCommands::lastTerminator();
    return senddatatoport(command);
}

void PortMasterAllPorts::startmarkingaction()
{
    simulation = false;
    senddatatoport(MachineCommands::command(MachineCommands::StartMarking));
    qCDebug(lcLink) << "startmark";
}

void PortMasterAllPorts::startsimulation()
{
    simulation = true;
    senddatatoport(MachineCommands::command(MachineCommands::StartSimulation));
}

bool PortMasterAllPorts::gotolocation(double xcor, double ycor)
{
    const QByteArray command = MachineCommands::command(MachineCommands::GoToLocation)
        + make_point(MachineCommands::tenths(xcor)) + make_point(MachineCommands::tenths(ycor))
        + MachineCommands::lastTerminator();
    return senddatatoport(command);
}

bool PortMasterAllPorts::moveboundry(QByteArray cmds)
{
    return senddatatoport(cmds);
}

void PortMasterAllPorts::requestDesign(bool repeated)
{
    qCDebug(lcLink) << "Getting the Design " << markinginprogress << commandpending;
    // A request the writer will refuse must not wipe a download that runs.
    if (writerBusy())
        return;
    if (!repeated)
        designRepeats = 0;
    parser.clearDownload();
    const QString unanswered = unansweredReason();
    sendBytes(MachineCommands::command(MachineCommands::ReadDesign), linktype == 0, false, unanswered);
}

void PortMasterAllPorts::getdesignfrommachine()
{
    requestDesign(false);
}

void PortMasterAllPorts::getdesignnamefrommachine()
{
    qCDebug(lcLink) << "Request Design Name from Machine";
    if (writerBusy())
        return;
    parser.clearDownload();
    senddatatoport(MachineCommands::command(MachineCommands::DesignName));
}

void PortMasterAllPorts::getcountervaluesfrommachine()
{
    const QString unanswered = unansweredReason();
    sendBytes(MachineCommands::command(MachineCommands::CounterValues), linktype == 0, false, unanswered);
}

void PortMasterAllPorts::switchoffmachine(bool poweroff)
{
    if (switchOffAwaited)
        return;
    // Over TCP the machine answers the switch-off and the link ends with the
    // answer (or when none comes in time); over the serial line it ends once
    // the command is out. A command the busy writer refuses still ends it.
    const bool tcp = linktype == 0;
    const QString unanswered = unansweredReason();
    const auto written = [this, tcp] {
        if (!tcp)
            finishSwitchOff();
        else if (replytimer->isActive())
            switchOffAwaited = true;
        else
            QMetaObject::invokeMethod(this, "finishSwitchOff", Qt::QueuedConnection);
    };
    const bool sent = sendBytes(
        MachineCommands::command(poweroff ? MachineCommands::PowerOff : MachineCommands::SwitchOff), tcp, false,
        unanswered, written);
    if (!sent)
        finishSwitchOff();
}

void PortMasterAllPorts::gethebatteryreading()
{
    if (!initialised)
        return;
    if (linkPaused) {
        // Polled as soon as the pause is over, in its turn.
        pollAfterPause = true;
        return;
    }
    const QString unanswered = unansweredReason();
    sendBytes(MachineCommands::command(MachineCommands::BatteryReading), linktype == 0, false, unanswered);
}

void PortMasterAllPorts::getmoredesignbytes()
{
    const QString unanswered = unansweredReason();
    sendBytes(MachineCommands::command(MachineCommands::MoreDesignBytes), true, true, unanswered);
}

void PortMasterAllPorts::dumpDesign(const QByteArray& design) const
{
    QByteArray text;
    text.reserve(design.size() * 6);
    for (const char byte : design)
        text += QByteArray::number(int(static_cast<signed char>(byte))) + "\r\n";
    // Only a record of what was sent: a failed dump keeps the previous one
    // whole and does not stop the transfer.
    const QString path = gDesignsFolder + QStringLiteral("sendingbytes.txt");
    QString reason;
    if (!CheckedFile::replace(path, text, &reason))
        qCWarning(lcLink).noquote() << "Design dump" << path << "not written:" << reason;
}

bool PortMasterAllPorts::senddesigntomachine(QByteArray design)
{
    emergencystopped = false;
    if (writerBusy() || uploading)
        return false;
    commandpending = true;
    // Whatever happens to this transfer, the machine's old design is gone.
    heldDesign.transferStarted();
    designbytes = design;
    qCDebug(lcLink) << "1+ Total Bytes being sent + 3 : " << designbytes.size();
    designremainder = design;
    uploading = true;
    emit DisplayProgress(designbytes.size(), true, tr("Sending Design to Machine"));
    const QByteArray command = MachineCommands::command(MachineCommands::SendDesign)
        + MachineCommands::takePiece(designremainder);
    qCDebug(lcLink) << "Actual Bytes Sent 14 = " << command.size();
    // Later pieces go out from the event loop, one per request of the
    // machine: this call returns once the first piece is written.
    const bool written = senddatatoport(command, false, true);
    // The record of what is sent is written while the first piece goes
    // out: a slow disk must not hold the line.
    dumpDesign(design);
    if (written && uploading && linktype == 0)
        expectReply(linkTimings.tcpReplyWaitMs);
    if (!written && uploading) {
        // Nothing reached the machine: close the progress and free the writer.
        uploading = false;
        designremainder.clear();
        commandpending = false;
        emit DisplayProgress(0, false, tr("Sending Design to Machine"));
    }
    return written;
}

void PortMasterAllPorts::continuesendingdesign()
{
    if (markinginprogress)
        return;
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
    if (!senddatatoport(piece, false, true)) {
        if (uploading)
            failTransfer(tr("A piece of the design could not be sent to the machine."));
        return;
    }
    if (uploading && linktype == 0)
        expectReply(linkTimings.tcpReplyWaitMs);
}

void PortMasterAllPorts::AssignMachineSetup(QByteArray recdbytes)
{
    if (machine && recdbytes.size() >= MachineSetupRecord::Size
        && !MachineSetupRecord::markingWindowUsable(recdbytes)) {
        emit LinkFailure(tr("The machine reports a marking window of %1 x %2 mm, in which nothing can be marked "
                            "(its settings may have been erased). Its settings were not taken: this computer keeps "
                            "the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to "
                            "the machine.")
                             .arg(MachineSetupRecord::markingWidth(recdbytes))
                             .arg(MachineSetupRecord::markingHeight(recdbytes))
                             .arg(machine->XMax())
                             .arg(machine->YMax()));
        return;
    }
    if (!machine || !MachineSetupRecord::apply(recdbytes, machine)) {
        emit LinkFailure(tr("The machine's settings arrived incomplete (%1 bytes) and were not applied.")
                             .arg(recdbytes.size()));
        return;
    }
    const QString recorded = machine->DeviceUUID().trimmed();
    if (recorded.isEmpty()) {
        machine->SetMachineDeviceLocked(false);
        lockedtoother = false;
    } else {
        machine->SetMachineDeviceLocked(true);
        const QString mine = commonviewfunc().GetDeviceUUID().trimmed();
        lockedtoother = !(mine.isEmpty() || mine.compare(recorded, Qt::CaseInsensitive) == 0);
    }
    qCDebug(lcLink) << "Battery Read timer Started after assigning machine setup";
    batterytimer->start(linkTimings.batteryMs);
    if (commandtimer->isActive())
        commandtimer->stop();
    emit MachineSettingsRead();
}

void PortMasterAllPorts::handle(const ReplyParser::Event& event)
{
    using Kind = ReplyParser::Kind;
    if (event.isFrame() && initialised) {
        batterytimer->start(linkTimings.batteryMs);
        if (commandtimer->isActive())
            commandtimer->stop();
    }
    switch (event.kind) {
    case Kind::DesignDownloadStarted:
        emit DisplayProgress(event.number, true, tr("Getting Design in Progress."));
        break;
    case Kind::DownloadProgress:
        emit DisplayProgress(event.number, false, QStringLiteral("Test"));
        break;
    case Kind::DesignNeedMore:
        getmoredesignbytes();
        break;
    case Kind::DesignComplete:
        commandpending = false;
        designRepeats = 0;
        emit DisplayProgress(0, false, QLatin1String(TestHeading));
        emit DesignBytesRecieved(event.payload);
        break;
    case Kind::DownloadFailed:
        commandpending = false;
        emit DisplayProgress(0, false, QLatin1String(TestHeading));
        qWarning().noquote() << event.text;
        emit LinkFailure(event.text);
        break;
    case Kind::RepeatDesign:
        commandpending = false;
        emit DisplayProgress(0, false, QLatin1String(TestHeading));
        if (++designRepeats > linkTimings.maxDesignRepeats) {
            designRepeats = 0;
            const QString reason = tr("The machine kept asking to repeat the design request; given up.");
            qWarning().noquote() << reason;
            emit LinkFailure(reason);
            break;
        }
        // The machine needs the pause before it is asked again.
        pauseLink(linkTimings.repeatDesignPauseMs, [this] { requestDesign(true); });
        break;
    case Kind::DesignName:
        emit DesignNameReceived(event.payload);
        break;
    case Kind::Counter:
        commandpending = false;
        emit CounterBytesReceived(event.payload);
        break;
    case Kind::FaultYAxis:
        emit FaultDetected(true);
        break;
    case Kind::FaultXAxis:
        emit FaultDetected(false);
        break;
    case Kind::Firmware:
        initchecktimer->stop();
        firmwareversion = event.text;
        markingcount = event.number;
        initialised = true;
        commandpending = false;
        firstuse = event.flag;
        // A machine on a new link may hold anything.
        heldDesign.forget();
        emit MachineStatusChanged();
        qCDebug(lcLink) << "Battery Read timer Started when firmware version is received.";
        batterytimer->start(linkTimings.batteryMs);
        break;
    case Kind::SwitchedOff:
        // A link still waiting for the firmware answer asked for no
        // switch-off: this is the answer an earlier link's switch-off left
        // waiting in the serial port.
        if (!initialised) {
            qCDebug(lcLink) << "A switch-off answer left from an earlier link ignored";
            break;
        }
        DisconnectPort();
        commandpending = false;
        break;
    case Kind::MarkingProgress:
        if (!markinginprogress)
            markingclock.start();
        // Every report of the run gives the machine the whole bound again.
        markingwatch->start(markingSilenceBound());
        markinginprogress = true;
        emergencystopped = false;
        commandpending = false;
        commandtimer->stop();
        qCDebug(lcLink) << "Battery Read timer Stopped because markingprogress received";
        batterytimer->stop();
        if (initialised)
            emit MarkingStatus(true);
        break;
    case Kind::EmergencyStop:
        markingwatch->stop();
        markinginprogress = false;
        commandpending = false;
        emergencystopped = true;
        emit EmergencyStopped();
        break;
    case Kind::SetupBlock:
        commandpending = false;
        AssignMachineSetup(event.payload);
        break;
    case Kind::SetupReceived:
        commandpending = false;
        emit MachineSetupSentCompleted();
        break;
    case Kind::Battery:
        batteryvalue = event.value;
        if (event.flag)
            machineclock = event.time;
        commandpending = false;
        emit SendBatreading(QString::number(batteryvalue, 'g', 6),
                            machineclock.isValid() ? machineclock.toString(QStringLiteral("HH:mm:ss")) : QString());
        break;
    case Kind::SendMoreData:
        continuesendingdesign();
        break;
    case Kind::DesignReceivedComplete:
        commandpending = false;
        if (!uploading) {
            qCDebug(lcLink) << "DESIGNRECDCOMPLETE with no design being sent ignored";
        } else if (!designremainder.isEmpty()) {
            failTransfer(tr("The machine confirmed the design before its last piece was sent."));
        } else {
            uploading = false;
            heldDesign.confirm(designbytes);
            emit DisplayProgress(0, false, tr("Sending Design to Machine"));
            if (!firstuse)
                emit DesignSentSuccessful();
            firstuse = false;
        }
        break;
    case Kind::MarkingComplete:
        if (markingwatch->isActive() && markingclock.isValid())
            longestrunms = qMax(longestrunms, markingclock.elapsed());
        markingwatch->stop();
        markingcount = event.number;
        markinginprogress = false;
        // The machine takes no command for a moment after a run; the run
        // counts as ended for the window once that moment is over.
        pauseLink(linkTimings.markingCompletePauseMs, [this] {
            commandpending = false;
            if (initialised)
                emit MarkingStatus(false);
        });
        break;
    case Kind::LogData:
        commandpending = false;
        emit DisplayProgress(event.number, true, tr("Getting Log in Progress."));
        emit DisplayProgress(0, false, QLatin1String(TestHeading));
        emit LogBytesRecieved(event.payload);
        break;
    case Kind::JogDone:
        commandpending = false;
        firstuse = false;
        break;
    case Kind::Unknown:
        qCDebug(lcLink) << "Reply without a known keyword";
        break;
    case Kind::Ignored:
        qCDebug(lcLink) << event.text;
        break;
    }
}
