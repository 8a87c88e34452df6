#include "markingrun.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "accessiblenaming.h"
#include "applog.h"
#include "barcodejob.h"
#include "commonviewfunc.h"
#include "counterreadback.h"
#include "custombox.h"
#include "designobj.h"
#include "designonshow.h"
#include "machinesessionhost.h"
#include "messagebox.h"
#include "portmasterallports.h"

namespace {

const QLatin1String UntitledName("Untitled");

QString barcodeFailure(int result)
{
    switch (result) {
    case BarcodeJob::TemplateUnreadable:
        return MarkingRun::tr("the printer template could not be read");
    case BarcodeJob::JobFileUnwritable:
        return MarkingRun::tr("the filled job could not be kept in the Settings folder");
    case BarcodeJob::NoTemplateOrCombination:
        return MarkingRun::tr("the barcode-printer block has no template or no texts to fill in");
    case BarcodeJob::NoLocation:
        return MarkingRun::tr("the barcode-printer block names no printer");
    case BarcodeJob::UnknownLocation:
        return MarkingRun::tr("the printer location is not a printer port");
    case BarcodeJob::NoTextBlockNamed:
        return MarkingRun::tr("the template names no text block of the design");
    case BarcodeJob::PrinterWriteFailed:
        return MarkingRun::tr("the printer did not take the whole job");
    default:
        return MarkingRun::tr("error %1").arg(result);
    }
}

} // namespace

MarkingRun::MarkingRun(PortMasterAllPorts* linkPort, MachineSessionHost* windowHost, DesignOnShow* onShow,
                       CounterReadBack* counterReadBack, QWidget* parentWindow, QObject* parent)
    : QObject(parent)
    , port(linkPort)
    , host(windowHost)
    , shown(onShow)
    , counters(counterReadBack)
    , window(parentWindow)
{
}

void MarkingRun::tell(const QString& text)
{
    messagebox::tell(window, QMessageBox::Information, text, QString(), messagebox::OkButton::Default);
}

void MarkingRun::setLock(bool locked)
{
    if (!locked)
        state = State::Idle;
    else if (state == State::Idle)
        state = State::Marking;
    host->lockForMarking(locked);
}

void MarkingRun::printBarcode()
{
    designobj* design = shown->design();
    if (!design)
        return;
    commonviewfunc printer;
    const int result = printer.GenPRNTempFile(design);
    if (result != BarcodeJob::Printed) {
        qCWarning(lcApp).noquote() << "Barcode job not printed:" << result;
        tell(tr("The barcode label was not printed: %1. Marking goes on.").arg(barcodeFailure(result)));
    }
}

void MarkingRun::markingStatus(bool marking)
{
    if (marking) {
        // The machine repeats its progress report: the run is locked and
        // its label printed once.
        if (isLocked())
            return;
        setLock(true);
        if (shown->design() && shown->design()->IsBarcodePrinterBlockDefined())
            printBarcode();
        return;
    }

    // Only a run the machine reported complete stepped counters (they were
    // stepped when it said so): one ended by the emergency stop or a lost
    // link has stepped nothing on the machine.
    const bool completed = word == Word::Complete;
    word = Word::None;
    setLock(false);
    closeQuietBox();
    if (!port)
        return;
    port->commandAnswered();
    if (port->simulation() || !completed)
        return;

    designobj* design = shown->design();
    if (!design)
        return;
    // The machine's own counters are read back first; a symbol's counter,
    // stepped here, goes with the design sent again.
    if (CounterReadBack::hasMachineCounters(design))
        counters->readAfterMarking(design);
    else
        countersShown();
}

void MarkingRun::markingCompleted()
{
    if (!port || port->simulation())
        return;
    word = Word::Complete;
    designobj* design = shown->design();
    if (!design)
        return;
    // From this moment the machine's counters are ahead of the design's,
    // whatever happens to the link: they are read back before the design
    // goes again.
    counters->markStepped(design);
    // A symbol's counter is stepped here, and its file learns it at once.
    const bool stepped = CounterReadBack::stepSymbolCounters(design);
    afterrun = stepped ? AfterRun::Sync : AfterRun::Nothing;
    if (!stepped)
        return;
    shown->designTouched();
    if (design->DesignName() != UntitledName)
        shown->save();
}

void MarkingRun::countersShown()
{
    if (afterrun != AfterRun::Sync)
        return;
    afterrun = AfterRun::Nothing;
    emit syncDue();
}

void MarkingRun::markingQuiet(int quietMs)
{
    if (state == State::Idle || quietbox)
        return;
    state = State::Quiet;
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::applicationName(),
                                tr("The machine has sent no word for %1 seconds while marking. It may have stopped. "
                                   "You can wait on, or stop waiting and disconnect: the counters of this design "
                                   "are then read back from the machine before it is sent again.")
                                    .arg(qRound(quietMs / 1000.0)),
                                QMessageBox::NoButton, window);
    box->setObjectName(QStringLiteral("markingquietbox"));
    box->setAccessibleName(accessiblenaming::boxName(QString(), box->text()));
    connect(box, &QDialog::finished, box, &QObject::deleteLater);
    QPushButton* wait = box->addButton(tr("Wait"), QMessageBox::RejectRole);
    QPushButton* stop = box->addButton(tr("Stop waiting and disconnect"), QMessageBox::AcceptRole);
    box->setDefaultButton(wait);
    box->setEscapeButton(wait);
    connect(box, &QMessageBox::buttonClicked, this, [this, stop](QAbstractButton* button) {
        if (button == stop)
            stopWaiting();
        else if (port && isLocked())
            port->keepWaitingForMarking();
    });
    quietbox = box;
    // The box asks nothing of the run: it stands beside the locked window
    // until answered, or until the run ends on its own.
    box->setWindowModality(Qt::NonModal);
    box->show();
}

bool MarkingRun::mayLeaveQuietRun()
{
    if (state != State::Quiet)
        return true;
    const int answer = custombox::showcustombox(
        tr("The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters "
           "of the design are read back from the machine before it is sent again."),
        QString(), tr("Yes"), tr("No"), 1000, window);
    if (answer != 2)
        return false;
    // The run may have ended while the question was open.
    if (state == State::Quiet)
        stopWaiting();
    return true;
}

void MarkingRun::closeQuietBox()
{
    if (quietbox)
        quietbox->close();
}

void MarkingRun::stopWaiting()
{
    designobj* design = shown->design();
    // The machine may be marking still, or have stepped its counters
    // already.
    if (!end(End::Unheard))
        return;
    emit waitingStopped();
    if (port)
        port->stopWaitingForMarking();
    tell(tr("You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. "
            "The counters of %1 are read back from the machine before the design is sent again, so that no serial "
            "number is marked twice.")
             .arg(design ? design->DesignName() : QString()));
}

bool MarkingRun::end(End how)
{
    afterrun = AfterRun::Nothing;
    word = Word::None;
    const bool locked = isLocked();
    emit waitingDropped();
    closeQuietBox();
    if (!locked) {
        state = State::Idle;
        return false;
    }
    switch (how) {
    case End::EmergencyStop:
        // The machine said how the run ended: it stepped nothing.
        break;
    case End::Unheard: {
        // Whatever the machine did after its last word is not known: it
        // may have marked on and stepped its counters (a simulation steps
        // none). They count as unknown until read back, which comes
        // before the next marking, so that no serial number is marked
        // twice.
        designobj* design = shown->design();
        if (design && !(port && port->simulation()))
            counters->markStepped(design);
        break;
    }
    }
    setLock(false);
    return true;
}

void MarkingRun::markingUnanswered(int silenceMs)
{
    if (!end(End::Unheard))
        return;
    const int seconds = qRound(silenceMs / 1000.0);
    tell(counters->areUnknownFor(shown->design())
             ? tr("Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have "
                  "stepped its counters; they will be read before the next marking. Check the machine before "
                  "marking again.")
                   .arg(seconds)
             : tr("Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before "
                  "marking again.")
                   .arg(seconds));
}

void MarkingRun::emergencyStopped()
{
    if (end(End::EmergencyStop))
        tell(tr("Marking stopped: the emergency stop of the machine was pressed. No counter was stepped."));
}

void MarkingRun::linkLost()
{
    // The machine said the run was complete before the link went: it
    // stepped its counters (they count as unknown since), which are read
    // before the next send.
    const bool completed = word == Word::Complete;
    if (!end(End::Unheard))
        return;
    designobj* design = shown->design();
    if (completed) {
        tell(tr("The marking run completed, but the link to the machine was lost before its counters were "
                "read back. The counters of %1 are read back from the machine before the design is sent "
                "again, so that no serial number is marked twice.")
                 .arg(design ? design->DesignName() : QString()));
        return;
    }
    tell(counters->areUnknownFor(design) ? tr("Marking stopped: the link to the machine was lost while marking. The "
                                              "machine may have stepped its counters; they will be read before the "
                                              "next marking.")
                                         : tr("Marking stopped: the link to the machine was lost while marking."));
}
