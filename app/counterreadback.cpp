// The machine's own counters, read back for the machine session.
#include "counterreadback.h"

#include <QWidget>

#include "applog.h"
#include "commonviewfunc.h"
#include "createmachinexml.h"
#include "custombox.h"
#include "designreplacer.h"
#include "designobj.h"
#include "designonshow.h"
#include "globals.h"
#include "machinesessionhost.h"
#include "messagebox.h"
#include "portmasterallports.h"
#include "softwaredefaults.h"
#include "textpathitem.h"

namespace {

bool isSymbolFont(textpathitem* text) { return text->TypeOfFont() == 3 || text->TypeOfFont() == 4; }

} // namespace

CounterReadBack::CounterReadBack(PortMasterAllPorts* linkPort, MachineSessionHost* windowHost, DesignOnShow* onShow,
                                 DesignReplacer* designReplacer, QWidget* parentWindow, QObject* parent)
    : QObject(parent)
    , port(linkPort)
    , host(windowHost)
    , shown(onShow)
    , replacer(designReplacer)
    , window(parentWindow)
{
}

bool CounterReadBack::hasMachineCounters(designobj* design)
{
    if (!design)
        return false;
    const QList<baseblockentity*> blocks = design->blocks();
    for (baseblockentity* block : blocks) {
        auto* text = qobject_cast<textpathitem*>(block);
        if (text && text->isCounterPresent() && !isSymbolFont(text))
            return true;
    }
    return false;
}

bool CounterReadBack::stepSymbolCounters(designobj* design)
{
    bool stepped = false;
    const QList<baseblockentity*> blocks = design ? design->blocks() : QList<baseblockentity*>();
    for (baseblockentity* block : blocks) {
        auto* text = qobject_cast<textpathitem*>(block);
        if (text && text->isCounterPresent() && isSymbolFont(text)) {
            text->IncrementCounter();
            stepped = true;
        }
    }
    return stepped;
}

void CounterReadBack::tell(const QString& text, bool critical)
{
    messagebox::tell(window, critical ? QMessageBox::Critical : QMessageBox::Information, text);
}

void CounterReadBack::ask(Question question, designobj* design)
{
    // Set first: a reply that never comes may end the link inside the call.
    asked = question;
    askedFor = shown->design();
    if (design)
        unknownFor = design->DesignName();
    if ((!port || !port->getcountervaluesfrommachine()) && asked == question)
        readFailed();
}

void CounterReadBack::readAtOpen()
{
    // Until the machine answers, the counters of the design opened are
    // not known: it is not sent meanwhile.
    designobj* design = shown->design();
    ask(Question::AtOpen, hasMachineCounters(design) ? design : nullptr);
}

void CounterReadBack::readAfterMarking(designobj* design)
{
    if (!port || !design)
        return;
    ask(Question::AfterMarking, design);
}

void CounterReadBack::markStepped(designobj* design)
{
    if (hasMachineCounters(design))
        unknownFor = design->DesignName();
}

bool CounterReadBack::coversCounters(designobj* design, const QByteArray& counterBytes)
{
    int wanted = 0;
    const QList<baseblockentity*> blocks = design ? design->blocks() : QList<baseblockentity*>();
    for (baseblockentity* block : blocks) {
        auto* text = qobject_cast<textpathitem*>(block);
        if (text && text->isCounterPresent())
            ++wanted;
    }
    return commonviewfunc::CounterValuesFor(design, counterBytes).size() == wanted;
}

void CounterReadBack::tellIncomplete(designobj* design, const QByteArray& counterBytes)
{
    if (design && hasMachineCounters(design))
        unknownFor = design->DesignName();
    tell(tr("The machine's counters arrived incomplete (%1 bytes): they were not taken. The design "
            "%2 keeps the counters it had, and they are read from the machine again before it is "
            "sent, so that no serial number is marked twice.")
             .arg(counterBytes.size())
             .arg(design ? design->DesignName() : QString()),
         true);
}

void CounterReadBack::readBeforeSync()
{
    if (!port)
        return;
    if (asked != Question::None || port->commandpending()) {
        emit sendDropped();
        tell(tr("The design was not sent: the machine is busy with another command. Please sync "
                "again."),
             false);
        return;
    }
    ask(Question::BeforeSync, nullptr);
}

void CounterReadBack::readFailed()
{
    const Question question = asked;
    if (question == Question::None)
        return;
    asked = Question::None;
    emit sendDropped();
    if (question == Question::AtOpen && askedFor && shown->design() == askedFor) {
        // The design opened waited for the machine's counters: it is shown
        // with those of its file, which count as unknown.
        emit layoutNeeded();
        replacer->showReadBack();
        shown->machineRecordChanged();
    }
    tell(tr("The machine's counters could not be read: it did not answer, or the link was lost. "
            "The design %1 stays on show, and its counters are read from the machine before it is "
            "sent again, so that no serial number is marked twice.")
             .arg(unknownFor),
         true);
}

bool CounterReadBack::areUnknownFor(designobj* design) const
{
    return design && !unknownFor.isEmpty() && design->DesignName() == unknownFor;
}

void CounterReadBack::take(const QByteArray& counterBytes)
{
    const Question question = asked;
    if (question == Question::None) {
        // Counters nobody asked for, or that came after the question was
        // given up: they may belong to any design, so nothing takes them.
        qCWarning(lcApp) << "Counters the machine sent unasked were dropped:" << counterBytes.toHex();
        return;
    }
    if (port)
        port->commandAnswered();
    asked = Question::None;
    if (!askedFor || shown->design() != askedFor) {
        // Another design took the canvas while the answer was awaited:
        // these are not its counters.
        qCWarning(lcApp) << "Counters asked for a design no longer on show were dropped:" << counterBytes.toHex();
        emit sendDropped();
        return;
    }
    if (question == Question::BeforeSync)
        takeBeforeSync(counterBytes);
    else
        showDesignWith(counterBytes);
}

void CounterReadBack::showDesignWith(const QByteArray& counterBytes)
{
    designobj* design = shown->design();
    // A short or empty answer: nothing of it is taken, and the design's
    // counters count as unknown.
    const bool incomplete = design && hasMachineCounters(design) && !coversCounters(design, counterBytes);
    if (incomplete)
        emit sendDropped();
    const bool answered = !counterBytes.isEmpty() && !incomplete;
    // The machine's own values: whatever was not known is known now.
    if (answered && areUnknownFor(design))
        unknownFor.clear();
    // The machine steps the counters of the design it holds: what it holds
    // now is made from the bytes it confirmed, so a design on show that was
    // edited meanwhile does not count as held for taking the same values.
    if (answered) {
        shown->machineCountersStepped(counterBytes);
        commonviewfunc counters;
        counters.AssignCounterValues(design, counterBytes);
        shown->designTouched();
    }
    emit layoutNeeded();
    const bool unsaved = answered && !shown->save();
    replacer->showReadBack();
    // New counter values that could not be written stay unsaved changes.
    if (unsaved)
        shown->markUnsaved();
    {
        createmachinexml writer;
        writer.CreateSoftPrefXML(gSoftDefaults);
    }
    if (incomplete) {
        tellIncomplete(design, counterBytes);
        shown->machineRecordChanged();
        return;
    }
    shown->machineRecordChanged();
    emit designShown();
}

void CounterReadBack::takeBeforeSync(const QByteArray& counterBytes)
{
    designobj* design = shown->design();
    if (!design || !areUnknownFor(design)) {
        emit sendDropped();
        return;
    }
    if (!coversCounters(design, counterBytes)) {
        emit sendDropped();
        tellIncomplete(design, counterBytes);
        return;
    }
    shown->machineCountersStepped(counterBytes);
    // The machine's values where they are ahead; a value that would step
    // back means the machine holds another design (or was reset): the user
    // decides.
    QPair<textpathitem*, int> behind(nullptr, 0);
    for (const auto& counter : commonviewfunc::CounterValuesFor(design, counterBytes)) {
        if (counter.second < counter.first->CurrentValue()) {
            behind = counter;
            break;
        }
    }
    bool takeMachine = true;
    if (behind.first) {
        const int answer = custombox::showcustombox(
            tr("The machine's counter of %1 stands at %2, behind this design's %3: the machine may "
               "hold another design. Press Yes to keep this design's counters, or No to take the "
               "machine's.")
                .arg(behind.first->NameinList())
                .arg(behind.second)
                .arg(behind.first->CurrentValue()),
            QString(), tr("Yes"), tr("No"), 1000, window);
        if (answer != 2 && answer != 3) {
            emit sendDropped();
            return;
        }
        takeMachine = answer == 3;
    }
    if (takeMachine) {
        commonviewfunc counters;
        counters.AssignCounterValues(design, counterBytes);
        shown->designTouched();
        emit layoutNeeded();
    }
    unknownFor.clear();
    emit designMayGo();
}
