// Every control a user can reach in every form and panel has a name a
// screen reader can say: the main window, the machine properties dialog, the
// block panels, the jog panel and the other dialogs, each shown as the
// program shows it. The test lists every control without one.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include "aboutapp.h"
#include "accessiblenaming.h"
#include "barcodeprinterdialog.h"
#include "boolscroll.h"
#include "custombox.h"
#include "designobj.h"
#include "dialog.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "logoprop.h"
#include "mainwindowfixture.h"
#include "portmasterallports.h"
#include "settingsfixture.h"
#include "softwaredefaults.h"
#include "standardblock.h"
#include "createmachinexml.h"
#include "machinetype.h"
#include "machprop.h"
#include "messagebox.h"
#include "modaldriver.h"
#include "designeditor.h"
#include "mymainview.h"
#include "nongraphicentity.h"
#include "pltfilelist.h"
#include "pointprop.h"
#include "progressbar.h"
#include "rapidhelpwindow.h"
#include "rapidinputdialog.h"
#include "rapidjog.h"
#include "ruvarurovurorurud.h"
#include "showmachprop.h"
#include "testsupport.h"
#include "textprop.h"

namespace {

// The clear button Qt puts inside a field: a control of its own.
bool isClearButton(QWidget* widget)
{
    // A top-level button has no parent; the cast of null gives null, so the answer is then false.
    return qobject_cast<QToolButton*>(widget) && qobject_cast<QLineEdit*>(widget->parentWidget());
}

// Parts Qt builds inside its own widgets (a spin box's line edit, a scroll
// area's bars, a combo box's list) are named through their owner.
bool insideQtWidget(QWidget* widget, QWidget* top)
{
    // Asked first, because the clear button's parent is a line edit and the loop below would count
    // it as a part of Qt's own and leave it unchecked.
    if (isClearButton(widget))
        return false;
    // Climbs from the widget but stops before top, so the form's own name and parents never count.
    // A combo box's list is found on the second turn: its parent is the popup container, whose own
    // parent is the combo box.
    for (QWidget* w = widget; w && w != top; w = w->parentWidget()) {
        if (w->objectName().startsWith(QLatin1String("qt_")))
            return true;
        // Null when w is a window without a parent, which the casts below take as no match.
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)
            || qobject_cast<QLineEdit*>(parent) || qobject_cast<QAbstractItemView*>(parent))
            return true;
    }
    return false;
}

// A scroll area's viewport is named through the area.
bool isViewport(QWidget* widget)
{
    // Only the viewport itself matches; the controls placed inside it have another parent and are
    // still checked.
    auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget;
}

bool isScrollAreaBar(QWidget* widget)
{
    // The on/off switch passes for a scroll bar too, so it is excepted here to stay among the
    // checked controls. Any other scroll bar is skipped, wherever it sits.
    return qobject_cast<QScrollBar*>(widget) && !qobject_cast<BoolScroll*>(widget);
}

// The widget's class and name, and those of the nearest named parent.
QString describe(QWidget* widget)
{
    // Both values go into one arg() call, so a "%2" inside a class or object name would not be
    // replaced in turn.
    QString text =
        QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
    // Unnamed parents are passed over, so a nameless tool button in a nameless frame on a page
    // called "page" reads: QToolButton "" in page.
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!parent->objectName().isEmpty())
            return text + QStringLiteral(" in ") + parent->objectName();
    }
    return text;
}

// The controls of a form a screen reader cannot name.
QStringList unnamedControls(QWidget* form)
{
    QStringList unnamed;
    // findChildren() looks at all depths but leaves out the form itself, which needs a name as
    // well and is therefore put in front.
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* widget : widgets) {
        // Other windows parented to the form, such as its dialogs, are not part of it. The form is
        // usually a window too, hence the second condition.
        if (widget->isWindow() && widget != form)
            continue;
        if (insideQtWidget(widget, form) || isScrollAreaBar(widget) || isViewport(widget)
            || !accessiblenaming::isControl(widget))
            continue;
        // The container of a combo box's list is a private Qt class, so it can only be recognised
        // by its class name.
        if (qobject_cast<QAbstractItemView*>(widget) && widget->parentWidget()
            && widget->parentWidget()->inherits("QComboBoxPrivateContainer"))
            continue;
        if (!accessiblenaming::hasName(widget)) {
            unnamed << describe(widget);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // Named by its label, not by the entry it shows.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(combo);
            // A combo box showing "Red" whose name is also "Red" would pass hasName() though the
            // user never hears what the choice is for. With no entry shown there is nothing to
            // compare, and the box passes.
            const QString name = face ? face->text(QAccessible::Name) : QString();
            if (!combo->currentText().isEmpty() && name == combo->currentText())
                unnamed << describe(widget) + QStringLiteral(" named by its value \"%1\"").arg(name);
        }
    }
    return unnamed;
}

}

// Each test function, and each data row of one, gets a window and port of its own from init(), and
// cleanup() takes both down again.
class tst_accessiblenames : public QObject
{
    Q_OBJECT

    std::unique_ptr<RuvarUrovUrorurud> window;

private slots:
    void initTestCase()
    {
        qRegisterMetaType<baseblockentity*>();
        // Set before init() makes the first port and window, so that whatever reads these
        // variables from then on finds them.
        qputenv("BRIVOLTE_LOOPBACK_ONLY", "1");
        qputenv("BRIVOLTE_WIFI_MODULE_ADDRESS", "127.0.0.1");
        qputenv("BRIVOLTE_WIFI_MODULE_PORT", "1");
    }

    void init()
    {
        // Comes before offlineWindow(), which puts its own values into the global settings and
        // writes the files from them.
        testsupport::resetToDefaults();
        window = settingsfixture::offlineWindow(QStringLiteral("Quendaric Machine"));
        QVERIFY(window);
    }

    void cleanup()
    {
        // The window goes while the port still exists. Objects given to deleteLater() follow,
        // asked for by event type because no event loop is running here to delete them. The port
        // is last, and its pointer is cleared so that nothing is left pointing at freed memory
        // until the next init().
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete gPort;
        gPort = nullptr;
    }

    void everyControlIsNamed();
    void boxesAreNamedByTitleOrFirstSentence_data();
    void boxesAreNamedByTitleOrFirstSentence();
    void switchSaysItsLabelAndState();
};

// Faults are gathered over all forms and judged once at the end, so a single run lists every
// control that needs a name instead of stopping at the first.
void tst_accessiblenames::everyControlIsNamed()
{
    mymainview* view = window->canvasView();
    designobj* design = view->currentdesign;
    QVERIFY(design);

    // The logo, point and barcode printer panels further down are each built for a block, so one
    // of each kind is made first and given its type.
    linecurvepathitem* logo = view->editor->createthepathitem();
    logo->SetTypeofBlock(CommonFunctions::Vector);
    linecurvepathitem* point = view->editor->createthepathitem();
    point->SetTypeofBlock(CommonFunctions::Point);
    nongraphicentity* printer = view->editor->createthenongraphitem();
    printer->SetTypeofBlock(CommonFunctions::BarPrinter);
    printer->setParent(view->editor->blockpool());
    logo->setParent(view->editor->blockpool());
    point->setParent(view->editor->blockpool());

    QStringList faults;
    // A form that does not appear is noted as a fault, yet its controls are still searched.
    // Pending events are handled before the search, so that posted layout work is done by then.
    auto walk = [&faults](const QString& name, QWidget* form) {
        form->show();
        if (!QTest::qWaitForWindowExposed(form->window()))
            faults << QStringLiteral("%1 was not shown").arg(name);
        QCoreApplication::processEvents();
        for (const QString& control : unnamedControls(form))
            faults << QStringLiteral("%1: %2").arg(name, control);
    };

    walk(QStringLiteral("main window"), window.get());
    // The settings dialog as its tool button opens it, its advanced frame
    // opened too.
    QVERIFY(settingsfixture::withProperties(
        window.get(),
        [&](showmachprop* dialog, machprop* page) {
            using namespace settingsfixture;
            // Armed before the click, since the box runs its own event loop and the click returns
            // only after the box is answered. The answer types the text and then presses the
            // button reading "Ok".
            auto log = answerBoxes(dialog, { Answer::type(QStringLiteral("REREDOVADI")) });
            click(dialog, page->findChild<QPushButton*>(QStringLiteral("btn_advanced")));
            allAnswered(log);
            // Runs from a timer while the dialog is open. The dialog is left open here;
            // withProperties() closes it when this function returns.
            walk(QStringLiteral("machine properties"), dialog);
        },
        window->form()->actionMachine_Properties));
    // Functions rather than widgets, so that a form is built only when its turn comes. They
    // capture local variables by reference, which holds because the list is used only within this
    // test.
    const std::vector<std::pair<QString, std::function<QWidget*()>>> forms = {
        { QStringLiteral("text panel"), [] { return new textprop; } },
        { QStringLiteral("logo panel"), [&] { return new logoprop(logo, design); } },
        { QStringLiteral("point panel"), [&] { return new pointprop(point, design); } },
        { QStringLiteral("barcode printer panel"), [&] { return new barcodeprinterDialog(printer, design); } },
        { QStringLiteral("jog panel"), [] { return new rapidjog; } },
        { QStringLiteral("about box"), [&] { return new AboutApp(nullptr, gPort); } },
        { QStringLiteral("design manager"), [] { return new Dialog; } },
        { QStringLiteral("help window"), [] { return new rapidhelpwindow; } },
        { QStringLiteral("file chooser"), [] { return new PLTFileList; } },
        { QStringLiteral("progress form"), [] { return new progressbar; } },
        { QStringLiteral("message box"),
          [] {
              return new custombox(QStringLiteral("Text"), QStringLiteral("Yes"), QStringLiteral("No"),
                                   QStringLiteral("Cancel"), 0);
          } },
        { QStringLiteral("input box"),
          [] { return new rapidinputdialog(QStringLiteral("Name"), QString(), false, false); } },
    };
    for (const auto& form : forms) {
        // Owns the form for one turn of the loop, so it is destroyed before the next one is built.
        std::unique_ptr<QWidget> widget(form.second());
        walk(form.first, widget.get());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join(QLatin1Char('\n'))));
}

// A message or question box is known by its title, or without one by its
// first sentence: never by the program's placeholder ("Dialog") nor by
// nothing.
void tst_accessiblenames::boxesAreNamedByTitleOrFirstSentence_data()
{
    // "kind" chooses the call that opens the box, and "name" is what a screen reader must say. The
    // title is handed on for "message" rows only, so the other rows leave it empty.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("message box with a title") << "message"
                                              << "Design Manager"
                                              << "These designs could not be deleted:\na.sim"
                                              << "Design Manager";
    // The first sentence keeps its full stop, and "Please sync again." is dropped.
    QTest::newRow("message box without a title")
        << "message"
        << ""
        << "The design was not sent: the machine is busy with another command. Please sync again."
        << "The design was not sent: the machine is busy with another command.";
    // A question mark ends a sentence too; the space and line break after it do not belong to the
    // name.
    QTest::newRow("question box of three buttons")
        << "question"
        << ""
        << "Do you really want to delete the selected designs? \n The Designs will be permanently deleted."
        << "Do you really want to delete the selected designs?";
    // Without any closing mark the whole text is the name.
    QTest::newRow("question box, one line") << "question"
                                            << ""
                                            << "Save the design"
                                            << "Save the design";
    QTest::newRow("input box") << "input"
                               << ""
                               << "Give new name for this design."
                               << "Give new name for this design.";
}

void tst_accessiblenames::boxesAreNamedByTitleOrFirstSentence()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, name);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QString said;
    // Set up before the box is opened, because the calls below return only once the box is gone.
    // The name must be read while the box is up, and dismissing it afterwards lets the call
    // return.
    const modaldriver::Reply reply = modaldriver::whenShown([&said](QWidget* box) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        // The marker text tells a box without an accessible interface from one whose name is
        // empty.
        said = face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
        modaldriver::dismiss(box);
    });
    if (kind == "message")
        messagebox::tell(window.get(), QMessageBox::Information, text, title);
    else if (kind == "question")
        custombox::showcustombox(text, QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Cancel"), 1000,
                                 window.get());
    else
        rapidinputdialog::gettext(text, QString(), false, false, window.get());
    // Comes before the comparison: if the function above never ran, said would still be empty and
    // the mismatch would mislead.
    MODAL_ACTED(reply);
    QCOMPARE(said, name);
}

// The on/off switch is a check box to a screen reader, named by its label
// and saying whether it is on.
void tst_accessiblenames::switchSaysItsLabelAndState()
{
    QWidget form;
    auto* grid = new QGridLayout(&form);
    auto* label = new QLabel(QStringLiteral("Dot Marking"), &form);
    auto* toggle = new BoolScroll(&form);
    // Two positions only, 0 for off and 1 for on; the switch starts at 0, which the first state
    // check relies on.
    toggle->setRange(0, 1);
    toggle->setPageStep(1);
    grid->addWidget(label, 0, 0);
    grid->addWidget(toggle, 0, 1);
    // Called once both widgets are in the grid. The label has no buddy set, so the name has to
    // come from the two standing side by side in one row.
    accessiblenaming::nameByLabels(&form);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(toggle);
    QVERIFY(face);
    // A plain scroll bar would report the scroll bar role, so this shows that the switch answers
    // for itself.
    QCOMPARE(face->role(), QAccessible::CheckBox);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Dot Marking"));
    QVERIFY(!face->state().checked);
    toggle->setValue(1);
    // The interface fetched before the change is asked again, so it has to read the switch's
    // present value and not one kept from its creation.
    QVERIFY(face->state().checked);
    QCOMPARE(face->text(QAccessible::Value), QStringLiteral("ON"));
}

// Creates the application object that widgets need before any of the test functions run.
QTEST_MAIN(tst_accessiblenames)
#include "tst_accessiblenames.moc"
