/*
 * Drives the exchange with the marking machine on top of the byte link: it connects, asks for the
 * firmware, sends commands and designs, and watches for answers that never come. Commands go
 * through one gate that marks a command as pending, stops the battery poll and starts a watchdog.
 * Once the bytes are out, a short timer decides whether the poll may resume; if it may not, the
 * watchdog does so later. The shared state is wiped whenever a link begins or ends, so
 * SetPortNumber() must come before connecting and nothing carries over from one link to the next.
 */
#include "portmasterallports.h"

#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>

#include "globals.h"
#include "linkaddresses.h"
#include "machinecommands.h"
#include "machinetype.h"
#include "markingwatch.h"
#include "softwaredefaults.h"

Q_DECLARE_LOGGING_CATEGORY(lcLink)

namespace {
// The port points at gMachine, so it must go before a reset replaces it.
void releaseGlobalPort()
{
    delete gPort;
    gPort = nullptr;
}

}

PortMasterAllPorts* gPort = nullptr;

PortMasterAllPorts::PortMasterAllPorts(machinetype* currentMachine, QObject* parent)
    : QObject(parent)
    , machine(currentMachine)
    , link(new MachineLink(this))
    , transfer(new DesignTransfer(
          link,
          [this](const QByteArray& bytes, bool waitread, bool nochecking, const QString& unanswered) {
              // Design pieces go through the same gate as commands, so each one stops the battery
              // poll and restarts the watchdog. A long design is therefore not given up while its
              // pieces keep going out.
              return sendBytes(bytes, waitread, nochecking, unanswered);
          },
          this))
    , wifiModule(new WifiModuleChannel(this))
    , clock([] { return QDateTime::currentDateTime(); })
{
    // Has gPort deleted when the globals are released; deleting is harmless if no port exists, as
    // the pointer is null then.
    addGlobalsReleaser(&releaseGlobalPort);
    initchecktimer = new QTimer(this);
    batterytimer = new QTimer(this);
    commandtimer = new QTimer(this);
    commandwatchdog = new QTimer(this);
    markingwatch = new MarkingWatch(this);
    connect(markingwatch, &MarkingWatch::silent, this, &PortMasterAllPorts::markingwatchtimeout);
    connect(markingwatch, &MarkingWatch::quiet, this, [this](int quietMs) {
        // A notice that arrives after the run ended, or before the machine is initialised, is
        // dropped.
        if (state.markinginprogress && state.initialised)
            emit MarkingQuiet(quietMs);
    });
    // Each of these durations is part of the exchange with the machine: a
    // coarse timer could fire up to 5 % early.
    for (QTimer* timer : { initchecktimer, commandtimer, commandwatchdog }) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    // The battery poll repeats until a write stops it: a poll the busy
    // writer refused comes again one period later.
    batterytimer->setTimerType(Qt::PreciseTimer);
    connect(commandtimer, &QTimer::timeout, this, &PortMasterAllPorts::cmdtimeout);
    connect(commandwatchdog, &QTimer::timeout, this, &PortMasterAllPorts::commandwatchdogtimeout);

    connect(link, &MachineLink::established, this, &PortMasterAllPorts::connected);
    connect(link, &MachineLink::attemptsFailed, this, &PortMasterAllPorts::ConnectionAttemptFail);
    connect(link, &MachineLink::closed, this, &PortMasterAllPorts::disconnected);
    connect(link, &MachineLink::bytesSent, this, &PortMasterAllPorts::sockbyteswrite);
    connect(link, &MachineLink::replyReceived, this, &PortMasterAllPorts::handle);
    connect(link, &MachineLink::replyMissing, this, &PortMasterAllPorts::replyMissing);
    connect(link, &MachineLink::writeStalled, this, &PortMasterAllPorts::writeStalled);
    connect(link, &MachineLink::failed, this, &PortMasterAllPorts::LinkFailure);
    connect(link, &MachineLink::pauseOver, this, [this] {
        if (pollAfterPause) {
            // Cleared before the poll is sent, so one request gives one poll, and a pause that
            // follows does not repeat it.
            pollAfterPause = false;
            gethebatteryreading();
        }
    });

    connect(transfer, &DesignTransfer::DisplayProgress, this, &PortMasterAllPorts::DisplayProgress);
    connect(transfer, &DesignTransfer::DesignBytesRecieved, this, &PortMasterAllPorts::DesignBytesRecieved);
    connect(transfer, &DesignTransfer::failed, this, &PortMasterAllPorts::failTransfer);
    connect(transfer, &DesignTransfer::LinkFailure, this, &PortMasterAllPorts::LinkFailure);

    connect(wifiModule, &WifiModuleChannel::settingsRead, this,
            [this](const QString& channel, const QString& ssid, const QString& password) {
                // Stored before the signal, which carries no values: listeners find them in the
                // state.
                state.wifichannel = channel;
                state.wifissid = ssid;
                state.wifipassword = password;
                emit SSIDPassReturned();
            });
    connect(wifiModule, &WifiModuleChannel::failed, this, &PortMasterAllPorts::WifiModuleFailure);
    connect(wifiModule, &WifiModuleChannel::commandDone, this, &PortMasterAllPorts::WifiModuleCommandDone);
}

QByteArray PortMasterAllPorts::make_point(int value) { return MachineCommands::make_point(value); }

int PortMasterAllPorts::getcharcode(int ccode) { return MachineCommands::getcharcode(ccode); }

void PortMasterAllPorts::setTimings(const LinkTimings& timings)
{
    linkTimings = timings;
    link->setTimings(timings);
    transfer->setTimings(timings);
    markingwatch->setTimings(timings);
    wifiModule->setTimings(timings);
}

void PortMasterAllPorts::setClock(std::function<QDateTime()> newClock)
{
    clock = newClock ? std::move(newClock) : [] { return QDateTime::currentDateTime(); };
}

void PortMasterAllPorts::commandAnswered() { state.commandpending = false; }

// The flag is set in connected() when a fallback port worked, and stays until the caller has
// stored the new ports.
void PortMasterAllPorts::changedPortsSaved() { state.portschanged = false; }

void PortMasterAllPorts::deviceLockRemoved() { state.lockedtoother = false; }

void PortMasterAllPorts::SetPortNumber(LinkType mport)
{
    link->setType(mport);
    // The timers are connected only for a real link type; for None their connections stay as they
    // are.
    if (mport == LinkType::None)
        return;
    // The timers exist from construction; connecting them once here keeps a
    // second call from doubling their slots.
    disconnect(initchecktimer, nullptr, this, nullptr);
    disconnect(batterytimer, nullptr, this, nullptr);
    connect(initchecktimer, &QTimer::timeout, this, &PortMasterAllPorts::iptimeout);
    connect(batterytimer, &QTimer::timeout, this, &PortMasterAllPorts::gethebatteryreading);
}

void PortMasterAllPorts::connecttoethernet(QString ipadd)
{
    // The socket is made by SetPortNumber(), so without that call this does nothing.
    if (link->type() != LinkType::Tcp || !link->tcpSocket())
        return;
    // The machine is still switching off: the attempt starts when the
    // pause after the switch-off is over.
    if (link->deferWhileQuiet([this, ipadd] { connecttoethernet(ipadd); }))
        return;
    // A check timer left running from an earlier link would fire iptimeout() and close the new
    // one.
    initchecktimer->stop();
    batterytimer->stop();
    link->connectTcp(ipadd, LinkAddresses::machinePort(gSoftDefaults ? gSoftDefaults->mainport : 9090));
}

void PortMasterAllPorts::clearLinkState()
{
    // Run for every new link and every lost one. With initialised false, neither cmdtimeout() nor
    // the watchdog starts the battery poll.
    state.markinginprogress = false;
    state.commandpending = false;
    state.asked = Question::None;
    state.initialised = false;
    state.lockedtoother = false;
    transfer->forget();
    commandwatchdog->stop();
    markingwatch->forget();
    pollAfterPause = false;
    link->reset();
}

void PortMasterAllPorts::connected()
{
    // Must come before the firmware query: done afterwards, it would wipe the pending mark and
    // stop the watchdog that the query has just set.
    clearLinkState();
    const int attempt = link->attemptNumber();
    // Attempts 2 and 3 use the fallback ports. The pair that worked becomes the default, so the
    // next connection tries it first; attempt 1 changes nothing.
    if (gSoftDefaults && attempt == 2) {
        gSoftDefaults->mainport = LinkAddresses::secondAttemptPort();
        gSoftDefaults->otherport = LinkAddresses::secondAttemptOtherPort();
        state.portschanged = true;
    } else if (gSoftDefaults && attempt == 3) {
        gSoftDefaults->mainport = LinkAddresses::thirdAttemptPort();
        gSoftDefaults->otherport = LinkAddresses::thirdAttemptOtherPort();
        state.portschanged = true;
    }
    checkinitialisemachine();
}

bool PortMasterAllPorts::ConntoSerialPort(QString myportname)
{
    if (link->type() != LinkType::Serial || !link->serialPort())
        return false;
    // True here means only that the opening is put off. Its later result is not returned to this
    // caller; a failure shows through ConnectionAttemptFail().
    if (link->deferWhileQuiet([this, myportname] { ConntoSerialPort(myportname); }))
        return true;
    if (!link->openSerial(myportname)) {
        // Clears state and timers before the failure is told, so listeners already see a port
        // without a link.
        disconnected();
        emit ConnectionAttemptFail();
        return false;
    }
    // The result of opening is known at once, so the steps connected() takes for TCP follow
    // directly, in the same order.
    clearLinkState();
    checkinitialisemachine();
    return true;
}

void PortMasterAllPorts::checkinitialisemachine()
{
    qCDebug(lcLink) << "Check Iniatialised";
    // The timer runs only if the query was accepted. Unless it is stopped before initCheckMs is
    // over, iptimeout() closes the link and reports the attempt as failed.
    if (senddatatoport(MachineCommands::command(MachineCommands::FirmwareQuery)))
        initchecktimer->start(linkTimings.initCheckMs);
}

void PortMasterAllPorts::iptimeout()
{
    qCDebug(lcLink) << "IPTimeout Called";
    state.commandpending = false;
    link->close();
    initchecktimer->stop();
    emit ConnectionAttemptFail();
}

void PortMasterAllPorts::disconnected()
{
    // Goes before clearLinkState(), whose link->reset() forgets an awaited switch-off, and with it
    // the reason for the pause that must follow.
    link->settleClosed();
    // Read before clearLinkState(), which makes the transfer and the link forget what both tests
    // look at.
    const bool wasTransferring = transfer->isSending() || link->isReceivingDesign();
    if (wasTransferring)
        failTransfer(tr("The link to the machine was lost during a transfer."));
    clearLinkState();
    qCDebug(lcLink) << "Battery Read timer Stopped on machine disconnected";
    batterytimer->stop();
    commandtimer->stop();
    initchecktimer->stop();
    qCDebug(lcLink) << "Lan Not Connected";
    // Sent last, so whoever asks for the state on this signal finds it cleared.
    emit MachineStatusChanged();
}

void PortMasterAllPorts::DisconnectPort()
{
    qCDebug(lcLink) << "Disconnect Port Called";
    link->close();
}

void PortMasterAllPorts::readyRead() { link->readAvailable(); }

void PortMasterAllPorts::replyMissing(const QString& awaited)
{
    // A transfer in either direction comes first, as it has to be abandoned as well as reported.
    // Outside one, a missing reply is reported only if the sender gave a text for it.
    if (transfer->isSending())
        failTransfer(tr("The machine did not answer a piece of the design in time."));
    else if (link->isReceivingDesign())
        failTransfer(awaited.isEmpty() ? tr("The machine stopped answering during a transfer.") : awaited);
    else if (!awaited.isEmpty()) {
        state.commandpending = false;
        qWarning().noquote() << awaited;
        emit LinkFailure(awaited);
    }
}

void PortMasterAllPorts::writeStalled(const QString& reason)
{
    // A stalled write matters even outside a transfer, so unlike in replyMissing() there is always
    // a report.
    if (transfer->isSending() || link->isReceivingDesign()) {
        failTransfer(reason);
    } else {
        state.commandpending = false;
        qWarning().noquote() << reason;
        emit LinkFailure(reason);
    }
}

bool PortMasterAllPorts::senddatatoport(QByteArray cmds, bool waitread, bool nochecking)
{
    return sendBytes(cmds, waitread, nochecking, QString());
}

// The gate for outgoing bytes. It gives false and changes nothing if the writer is busy or the
// link is down; nochecking passes over the first test but not the second. Otherwise the pending
// mark and the watchdog are set before the write, so anything the write sets off already finds
// them.
bool PortMasterAllPorts::sendBytes(const QByteArray& cmds, bool waitread, bool nochecking, const QString& unanswered,
                                   std::function<void()> afterWrite)
{
    if (writerBusy() && !nochecking)
        return false;
    if (!link->isUp())
        return false;
    batterytimer->stop();
    commandtimer->stop();
    state.commandpending = true;
    commandwatchdog->start(linkTimings.commandWatchdogMs);
    return link->write(cmds, waitread, unanswered, std::move(afterWrite));
}

void PortMasterAllPorts::sockbyteswrite()
{
    qCDebug(lcLink) << "Battery Read timer Stopped writing bytes to socket main";
    batterytimer->stop();
    commandtimer->stop();
    // Starting again with each report counts the time from the last bytes sent, not from the
    // first.
    commandtimer->start(linkTimings.commandMs);
}

void PortMasterAllPorts::cmdtimeout()
{
    commandtimer->stop();
    // A transfer keeps the writer to itself until it ends or the watchdog
    // gives it up: a battery poll between design pieces would land inside
    // the design. A reply still awaited keeps it too: the next command
    // would start its wait afresh. So does the counters' answer until it
    // is whole: its first bytes, or over the serial line no bytes at all,
    // do not answer the question, and the watchdog tells when it never is;
    // so do the name of the machine's design and its settings.
    if (!batterytimer->isActive() && state.initialised && !transfer->isSending() && !link->isReceivingDesign()
        && !link->awaitingReply() && state.asked == Question::None) {
        qCDebug(lcLink) << "Battery Read timer Started cmdtimeout called";
        state.commandpending = false;
        batterytimer->start(linkTimings.batteryMs);
    }
}

void PortMasterAllPorts::markingwatchtimeout(int bound)
{
    // The run may have ended by other means before the bound passed; then there is nothing to give
    // up.
    if (!state.markinginprogress)
        return;
    qWarning().noquote() << "No word from the machine for" << bound << "ms while marking; the run is taken as ended";
    state.markinginprogress = false;
    state.commandpending = false;
    emit MarkingUnanswered(bound);
    // Tested after the signal, because a listener may have closed the link in answer to it. Unlike
    // stopWaitingForMarking(), this keeps the link open and goes back to polling.
    if (state.initialised && link->isUp())
        batterytimer->start(linkTimings.batteryMs);
}

void PortMasterAllPorts::keepWaitingForMarking()
{
    if (state.markinginprogress)
        markingwatch->keepWaiting();
}

void PortMasterAllPorts::stopWaitingForMarking()
{
    qWarning().noquote() << "The user stopped waiting for a quiet marking run; the link is closed";
    // The watch is stopped and the run marked as ended before closing, so the same run is not
    // reported as unanswered too.
    markingwatch->stop();
    state.markinginprogress = false;
    state.commandpending = false;
    DisconnectPort();
}

void PortMasterAllPorts::commandwatchdogtimeout()
{
    // A transfer is abandoned as a whole; a plain command or question is only given up, and the
    // link stays open for the next one.
    if (transfer->isSending() || link->isReceivingDesign()) {
        failTransfer(tr("The machine stopped answering during a transfer."));
    } else if (state.commandpending || state.asked != Question::None) {
        qCDebug(lcLink) << "No reply to the last command; the link takes commands again";
        // Copied and cleared before the signals go out, so a listener can ask something new
        // without having it wiped afterwards. An unanswered design name gives CommandUnanswered()
        // and then DesignNameUnanswered().
        const Question question = state.asked;
        state.commandpending = false;
        state.asked = Question::None;
        emit CommandUnanswered();
        if (question == Question::DesignName)
            emit DesignNameUnanswered();
        else if (question == Question::Settings)
            emit SettingsUnanswered();
    }
    // While a marking runs the poll stays off; the marking watch decides when that wait is over.
    if (state.initialised && link->isUp() && !state.markinginprogress)
        batterytimer->start(linkTimings.batteryMs);
}

void PortMasterAllPorts::failTransfer(const QString& reason)
{
    // The transfer is dropped and the pending mark cleared before the failure is told, so a
    // listener meets a port that has finished with it. The link itself is not closed here.
    transfer->abandon();
    state.commandpending = false;
    qWarning().noquote() << reason;
    emit LinkFailure(reason);
}

void PortMasterAllPorts::pauseLink(int milliseconds, std::function<void()> then)
{
    // The window sees the writer busy meanwhile.
    state.commandpending = true;
    link->pause(milliseconds, [this, then = std::move(then)] {
        // Cleared before the follow-up runs, so a command sent from it is not held up by this
        // pause's own mark. The follow-up may be empty. A poll asked for through pollAfterPause
        // comes after it, since pauseOver() is sent last.
        state.commandpending = false;
        if (then)
            then();
    });
}
