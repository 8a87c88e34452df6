// The commands PortMasterAllPorts sends and what each reply of the machine
// does; the bytes go through its MachineLink.
#include "portmasterallports.h"

#include <QLoggingCategory>
#include <QTimer>

#include "commonviewfunc.h"
#include "globals.h"
#include "machinecommands.h"
#include "machinesetuprecord.h"
#include "machinetype.h"
#include "markingwatch.h"

// Turns the program's requests into commands for the marking machine and turns each parsed reply
// into state changes, signals and follow-up commands. A request goes out through senddatatoport()
// or sendBytes(), or through the DesignTransfer for a design; its answer comes back later as an
// event to handle(). The two halves meet in the shared state: commandpending and asked keep the
// writer taken while an answer is due, and the matching event releases it. A firmware answer has
// to come first, since battery polling and several replies depend on initialised.
Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace {
// Heading that goes with a progress value of 0, once a download has failed or a log has arrived.
const char* const TestHeading = "test";
}

bool PortMasterAllPorts::getmachinesetup()
{
    qCDebug(lcLink) << "Getting Machine Setup";
    if (!senddatatoport(MachineCommands::command(MachineCommands::ReadSetup)))
        return false;
    // Set only after the command was taken, so a refused request leaves no question open. From
    // here writerBusy() holds until the SetupBlock event clears it or the watchdog gives up.
    state.asked = Question::Settings;
    return true;
}

bool PortMasterAllPorts::sendmachinesetup()
{
    state.emergencystopped = false;
    qCDebug(lcLink) << "Sending Machine Setup";
    if (!machine)
        return false;
    // The record is built at the moment of sending, with the time from clock(), so a test that
    // sets a fixed clock gets a repeatable record.
    const QByteArray command = MachineCommands::command(MachineCommands::SendSetup)
        + MachineSetupRecord::build(machine, clock()) + MachineCommands::lastTerminator();
    return senddatatoport(command);
}

void PortMasterAllPorts::startmarkingaction()
{
    // Both kinds of run report through the same MarkingProgress and MarkingComplete events, so
    // this flag is what tells them apart. The run itself counts as in progress only from the first
    // MarkingProgress event.
    state.simulation = false;
    senddatatoport(MachineCommands::command(MachineCommands::StartMarking));
    qCDebug(lcLink) << "startmark";
}

void PortMasterAllPorts::startsimulation()
{
    state.simulation = true;
    senddatatoport(MachineCommands::command(MachineCommands::StartSimulation));
}

bool PortMasterAllPorts::gotolocation(double xcor, double ycor)
{
    // The order is part of the command: x first, then y, each converted by tenths() before
    // make_point() encodes it, and the terminator last.
    const QByteArray command = MachineCommands::command(MachineCommands::GoToLocation)
        + make_point(MachineCommands::tenths(xcor)) + make_point(MachineCommands::tenths(ycor))
        + MachineCommands::lastTerminator();
    return senddatatoport(command);
}

bool PortMasterAllPorts::moveboundry(QByteArray cmds) { return senddatatoport(cmds); }

void PortMasterAllPorts::requestDesign(bool repeated)
{
    qCDebug(lcLink) << "Getting the Design " << state.markinginprogress << state.commandpending;
    // A request the writer will refuse must not wipe a download that runs.
    if (writerBusy())
        return;
    // The flag tells the transfer whether this is a fresh request or the retry that follows a
    // RepeatDesign event.
    transfer->request(repeated);
}

void PortMasterAllPorts::getdesignfrommachine() { requestDesign(false); }

bool PortMasterAllPorts::getdesignnamefrommachine()
{
    qCDebug(lcLink) << "Request Design Name from Machine";
    if (writerBusy())
        return false;
    // Comes after the busy check, because clearing the download buffer for a request that is then
    // refused would lose bytes still being collected.
    link->clearDownload();
    if (!senddatatoport(MachineCommands::command(MachineCommands::DesignName)))
        return false;
    state.asked = Question::DesignName;
    return true;
}

bool PortMasterAllPorts::getcountervaluesfrommachine()
{
    const QString unanswered = link->unansweredReason();
    // The answer is handled from the event loop, never inside the write.
    if (!sendBytes(MachineCommands::command(MachineCommands::CounterValues), link->type() == LinkType::Tcp, false,
                   unanswered))
        return false;
    state.asked = Question::Counters;
    return true;
}

void PortMasterAllPorts::switchoffmachine(bool poweroff)
{
    // A second switch-off while the link already waits for its end is dropped, so the first one's
    // wait is left to run its course.
    if (link->endAwaited())
        return;
    // Over TCP the machine answers the switch-off and the link ends with the
    // answer (or when none comes in time); over the serial line it ends once
    // the command is out. A command the busy writer refuses still ends it.
    const bool tcp = link->type() == LinkType::Tcp;
    const QString unanswered = link->unansweredReason();
    // Handed to sendBytes() as the step to run after the write. It captures tcp by value, so it
    // does not depend on this call's local variables still existing.
    const auto written = [this, tcp] {
        if (tcp)
            link->endAfterAnswer();
        else
            link->endNow();
    };
    const bool sent =
        sendBytes(MachineCommands::command(poweroff ? MachineCommands::PowerOff : MachineCommands::SwitchOff), tcp,
                  false, unanswered, written);
    if (!sent)
        link->endNow();
}

void PortMasterAllPorts::gethebatteryreading()
{
    // Before the firmware answer there is no machine known to be ready, so a poll that comes early
    // is simply skipped.
    if (!state.initialised)
        return;
    if (link->isPaused()) {
        // Polled as soon as the pause is over, in its turn.
        pollAfterPause = true;
        return;
    }
    const QString unanswered = link->unansweredReason();
    sendBytes(MachineCommands::command(MachineCommands::BatteryReading), link->type() == LinkType::Tcp, false,
              unanswered);
}

bool PortMasterAllPorts::senddesigntomachine(QByteArray design)
{
    state.emergencystopped = false;
    if (writerBusy() || transfer->isSending())
        return false;
    // Taken before the transfer starts, so the writer already counts as busy while the first piece
    // goes out, and given back if that piece is not written. It must follow the writerBusy()
    // check, which tests this same flag. After a good start, the DesignReceivedComplete event
    // clears it.
    state.commandpending = true;
    const bool written = transfer->send(design);
    if (!written)
        state.commandpending = false;
    return written;
}

void PortMasterAllPorts::AssignMachineSetup(QByteArray recdbytes)
{
    // Only a record of full length is judged by its marking window. A shorter one skips this test
    // and goes on to apply(), whose refusal is reported with the byte count instead.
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
        emit LinkFailure(
            tr("The machine's settings arrived incomplete (%1 bytes) and were not applied.").arg(recdbytes.size()));
        return;
    }
    // Read after apply(), so this is the lock identifier the machine's record has just supplied;
    // blanks alone count as no lock.
    const QString recorded = machine->DeviceUUID().trimmed();
    if (recorded.isEmpty()) {
        machine->SetMachineDeviceLocked(false);
        state.lockedtoother = false;
    } else {
        machine->SetMachineDeviceLocked(true);
        const QString mine = commonviewfunc().GetDeviceUUID().trimmed();
        // True only when both identifiers are non-empty and differ by more than case: with "AB-1"
        // recorded, a computer known as "ab-1" is the owner, while "cd-2" finds the machine locked
        // to another.
        state.lockedtoother = !(mine.isEmpty() || mine.compare(recorded, Qt::CaseInsensitive) == 0);
    }
    qCDebug(lcLink) << "Battery Read timer Started after assigning machine setup";
    batterytimer->start(linkTimings.batteryMs);
    if (commandtimer->isActive())
        commandtimer->stop();
    // Emitted last, so that a slot reading the machine or lockedtoother() finds the new settings
    // complete.
    emit MachineSettingsRead();
}

void PortMasterAllPorts::handle(const ReplyParser::Event& event)
{
    using Kind = ReplyParser::Kind;
    // A frame from an initialised machine proves the link alive, so the battery poll is put off by
    // a full batteryMs from now. This runs before the switch, which lets the MarkingProgress case
    // stop the timer again.
    if (event.isFrame() && state.initialised) {
        batterytimer->start(linkTimings.batteryMs);
        if (commandtimer->isActive())
            commandtimer->stop();
    }
    switch (event.kind) {
    case Kind::DesignDownloadStarted:
        // With istotal true the number is the expected total; the DownloadProgress events that
        // follow pass false and give the amount reached.
        emit DisplayProgress(event.number, true, tr("Getting Design in Progress."));
        break;
    case Kind::DownloadProgress:
        emit DisplayProgress(event.number, false, QStringLiteral("Test"));
        break;
    case Kind::DesignNeedMore:
        transfer->requestMore();
        break;
    case Kind::DesignComplete:
        // Released before the design is handed on, so that code reacting to it does not find the
        // writer held by this finished download.
        state.commandpending = false;
        transfer->received(event.payload);
        break;
    case Kind::DownloadFailed:
        state.commandpending = false;
        emit DisplayProgress(0, false, QLatin1String(TestHeading));
        qWarning().noquote() << event.text;
        emit LinkFailure(event.text);
        break;
    case Kind::RepeatDesign:
        state.commandpending = false;
        // The machine needs the pause before it is asked again.
        if (transfer->repeatAsked())
            pauseLink(linkTimings.repeatDesignPauseMs, [this] { requestDesign(true); });
        break;
    case Kind::DesignName:
        // Only the question this reply answers is closed: a name arriving while the settings are
        // awaited leaves that wait in place. Unlike the Counter case, commandpending is not
        // touched here; commandAnswered() lets the window release the writer.
        if (state.asked == Question::DesignName)
            state.asked = Question::None;
        emit DesignNameReceived(event.payload);
        break;
    case Kind::Counter:
        state.commandpending = false;
        if (state.asked == Question::Counters)
            state.asked = Question::None;
        emit CounterBytesReceived(event.payload);
        break;
    case Kind::FaultYAxis:
        emit FaultDetected(true);
        break;
    case Kind::FaultXAxis:
        emit FaultDetected(false);
        break;
    case Kind::Firmware:
        // The firmware answer is what makes the link initialised, so the check that was waiting
        // for it ends here. The state is filled in before MachineStatusChanged(), whose receivers
        // read it.
        initchecktimer->stop();
        state.firmwareversion = event.text;
        state.markingcount = event.number;
        state.initialised = true;
        state.commandpending = false;
        state.firstuse = event.flag;
        // A machine on a new link may hold anything.
        transfer->forgetMachineDesign();
        emit MachineStatusChanged();
        qCDebug(lcLink) << "Battery Read timer Started when firmware version is received.";
        batterytimer->start(linkTimings.batteryMs);
        break;
    case Kind::SwitchedOff:
        // A link still waiting for the firmware answer asked for no
        // switch-off: this is the answer an earlier link's switch-off left
        // waiting in the serial port.
        if (!state.initialised) {
            qCDebug(lcLink) << "A switch-off answer left from an earlier link ignored";
            break;
        }
        DisconnectPort();
        state.commandpending = false;
        break;
    case Kind::MarkingProgress:
        // Must come before the flag is set: the argument is true for the first report of a run,
        // when markinginprogress is still false, and false for the later ones.
        markingwatch->progressReported(!state.markinginprogress);
        state.markinginprogress = true;
        state.emergencystopped = false;
        state.commandpending = false;
        commandtimer->stop();
        qCDebug(lcLink) << "Battery Read timer Stopped because markingprogress received";
        // Undoes the restart made at the top of this method, so no battery poll is sent into a
        // running job.
        batterytimer->stop();
        if (state.initialised)
            emit MarkingStatus(true);
        break;
    case Kind::EmergencyStop:
        markingwatch->stop();
        state.markinginprogress = false;
        state.commandpending = false;
        // Set before the signal, so receivers already see it. It stays set until marking progress
        // is reported or a setup record or design is sent.
        state.emergencystopped = true;
        emit EmergencyStopped();
        break;
    case Kind::SetupBlock:
        state.commandpending = false;
        // Closed before the record is applied, because MachineSettingsRead() is emitted from
        // inside AssignMachineSetup() and a receiver may want to send its next command at once.
        if (state.asked == Question::Settings)
            state.asked = Question::None;
        AssignMachineSetup(event.payload);
        break;
    case Kind::SetupReceived:
        state.commandpending = false;
        emit MachineSetupSentCompleted();
        break;
    case Kind::Battery:
        state.batteryvalue = event.value;
        // A battery reply without a time keeps the last clock value, which is then shown again;
        // until a valid time has come, the text is empty. The reading is given to six significant
        // digits, so 12.3456789 becomes "12.3457".
        if (event.flag)
            state.machineclock = event.time;
        state.commandpending = false;
        emit SendBatreading(QString::number(state.batteryvalue, 'g', 6),
                            state.machineclock.isValid() ? state.machineclock.toString(QStringLiteral("HH:mm:ss"))
                                                         : QString());
        break;
    case Kind::SendMoreData:
        // A request for more data is passed to the transfer only outside a marking run.
        if (!state.markinginprogress)
            transfer->sendMore();
        break;
    case Kind::DesignReceivedComplete:
        state.commandpending = false;
        // On first use, the confirmed design gives MachineDesignConfirmed() alone and ends the
        // first-use state; the next confirmed design gives DesignSentSuccessful() as well.
        if (transfer->confirm()) {
            emit MachineDesignConfirmed();
            if (!state.firstuse)
                emit DesignSentSuccessful();
            state.firstuse = false;
        }
        break;
    case Kind::MarkingComplete:
        markingwatch->runCompleted();
        state.markingcount = event.number;
        state.markinginprogress = false;
        // The machine has stepped its counters now, whatever becomes of
        // the link in the pause below.
        emit MarkingCompleted();
        // The machine takes no command for a moment after a run; the run
        // counts as ended for the window once that moment is over.
        pauseLink(linkTimings.markingCompletePauseMs, [this] {
            // Runs when the pause is over. The link may have gone meanwhile, so the end of the run
            // is signalled only if the machine is still initialised.
            state.commandpending = false;
            if (state.initialised)
                emit MarkingStatus(false);
        });
        break;
    case Kind::LogData:
        state.commandpending = false;
        // The bar gets its total and is then set back to 0 at once, since the whole log arrives in
        // this one event.
        emit DisplayProgress(event.number, true, tr("Getting Log in Progress."));
        emit DisplayProgress(0, false, QLatin1String(TestHeading));
        emit LogBytesRecieved(event.payload);
        break;
    case Kind::JogDone:
        state.commandpending = false;
        // A finished jog also ends the first-use state, so the next confirmed design is announced
        // with DesignSentSuccessful().
        state.firstuse = false;
        break;
    case Kind::Unknown:
        qCDebug(lcLink) << "Reply without a known keyword";
        break;
    case Kind::Ignored:
        qCDebug(lcLink) << event.text;
        break;
    }
}
