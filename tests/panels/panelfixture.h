#ifndef PANELFIXTURE_H
#define PANELFIXTURE_H

// The main window with a design read from its file, and a user's hand on the
// canvas and on the text panel's fields: blocks are clicked on the viewport,
// values typed and committed with Return, combo entries picked from their
// lists and switches clicked.

#include <QAbstractItemView>
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QUndoGroup>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

#include "canvasfixtures.h"
#include "createmachinexml.h"
#include "designobj.h"
#include "designsamples.h"
#include "globals.h"
#include "mainwindowfixture.h"
#include "mymainscene.h"
#include "patience.h"
#include "designeditor.h"
#include "mymainview.h"
#include "rapidscroll.h"
#include "readallxml.h"
#include "ruvarurovurorurud.h"
#include "startup.h"
#include "textpathitem.h"
#include "textprop.h"
#include "ui_textprop.h"

namespace panelfixture {

using designsamples::SampleDesign;

// A text block of the sample design: plain text at a place, in a font.
inline textpathitem* addText(SampleDesign& sample, const QString& text, int fontType, const QString& font,
                             QPointF insertion, double height = 5.0)
{
    auto* block = sample.add<textpathitem>(CommonFunctions::Text);
    block->SetCommandString(text);
    block->SetMarkingString(text);
    block->SetTypeofFont(fontType);
    block->SetFontFile(font);
    block->SetFontHeight(height);
    block->SetSpacing(1.0);
    block->SetWidthScale(1.0);
    block->SetDotMarking(fontType == 3 || fontType == 4 || font.endsWith(QLatin1String(".dot")));
    block->SetInsertPoint(insertion);
    block->SetAngle(0);
    if (fontType == 3 || fontType == 4)
        block->SetBarcodeFontPresent(true);
    return block;
}

inline textpathitem* addCircularText(SampleDesign& sample, const QString& text, QPointF insertion, double diameter,
                                     bool fixedCentre)
{
    textpathitem* block = addText(sample, text, 1, QStringLiteral(":STANDARD.mod"), insertion);
    block->SetCircularText(true);
    block->SetCircleDiameter(diameter);
    block->SetFixedCenter(fixedCentre);
    const QPointF centre = insertion + QPointF(0, 5.0 * diameter);
    block->SetCircleCenter(centre);
    QPainterPath circle;
    circle.addEllipse(centre, 5.0 * diameter, 5.0 * diameter);
    block->SetBaseCurve(circle);
    block->SetCurvePercentage(0.75);
    block->SetAngle(90);
    return block;
}

// Writes the design (named name) into the Designs folder; returns its path.
inline QString writeDesign(SampleDesign& sample, const QString& name)
{
    sample.design.SetDesignName(name);
    createmachinexml writer;
    if (!writer.CreateDesignXML(&sample.design))
        return QString();
    return createmachinexml::designFilePath(name);
}

// A line edit's clear button fades in and out through an animation of Qt's
// that has no parent and frees itself on a later tick of the animation
// timer: a window closed while a fade runs leaves the animation to an event
// loop that the test may never run again, and the leak checker rightly
// reports it. The window is closed as a user sees it: once every fade has
// reached its end (the button shown over text, hidden over none).
struct ClosedAfterFades
{
    void operator()(RuvarUrovUrorurud* window) const
    {
        const bool faded = QTest::qWaitFor(
            [window] {
                for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
                    if (!edit->isClearButtonEnabled())
                        continue;
                    const double end = edit->text().isEmpty() ? 0.0 : 1.0;
                    for (QObject* button : edit->children()) {
                        const QVariant opacity = button->property("opacity");
                        if (opacity.isValid() && opacity.toDouble() != end)
                            return false;
                    }
                }
                return true;
            },
            testsupport::PatienceMs);
        if (!faded)
            qWarning("A clear button's fade did not end before its window closed");
        delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
using PanelWindow = std::unique_ptr<RuvarUrovUrorurud, ClosedAfterFades>;

// The window, shown within the headless screen (800 x 600): the side
// area's touch scrolling hands a held-back press to the widget under the
// screen point, so everything a test clicks must lie on the screen.
inline PanelWindow panelWindow()
{
    PanelWindow window(mainwindowfixture::shownWindow().release());
    if (!window)
        return nullptr;
    window->move(0, 0);
    window->resize(800, 560);
    if (!QTest::qWaitFor([&window] { return window->width() == 800; }, 2000))
        return nullptr;
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(window.get());
    return window;
}

// Reads the design file into the window as the one on show, with a fresh
// undo stack in the window's undo group.
inline bool openDesign(RuvarUrovUrorurud* window, const QString& path)
{
    mymainview* view = window->canvasView();
    view->mainscene->clearSelection();
    if (view->editor->undostack)
        window->undoGroup()->removeStack(view->editor->undostack);
    view->editor->removeundostack();
    auto* fresh = new designobj;
    fresh->SetDesignDefaults();
    view->currentdesign = fresh;
    delete gDesign;
    gDesign = fresh;
    readallxml reader;
    if (!reader.readdesignxml(path, fresh, view->editor, true))
        return false;
    view->editor->adddesignblkstoscene(fresh);
    view->editor->initialiseundostack();
    window->undoGroup()->addStack(view->editor->undostack);
    window->undoGroup()->setActiveStack(view->editor->undostack);
    view->mainscene->designname = fresh->DesignName();
    view->mainscene->update();
    return true;
}

inline QList<baseblockentity*> blocksOf(RuvarUrovUrorurud* window) { return mainwindowfixture::blocksOf(window); }

template <class T>
T* blockAt(RuvarUrovUrorurud* window, int index)
{
    const QList<baseblockentity*> blocks = blocksOf(window);
    return index >= 0 && index < blocks.size() ? qobject_cast<T*>(blocks.at(index)) : nullptr;
}

// How long a user's finger rests on a block in a click: a block takes a
// press shorter than its press timer's first tick for a tremor, not a click.
constexpr int ClickHoldMs = 40;

// A press and release on the block's outline, as a user clicks it.
inline void clickBlock(RuvarUrovUrorurud* window, basegraphicentity* block)
{
    mymainview* view = window->canvasView();
    const QPointF centre = block->sceneBoundingRect().center();
    view->ensureVisible(block->sceneBoundingRect());
    const QPoint pixel = canvasfixtures::at(view, centre);
    QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    canvasfixtures::restFinger(ClickHoldMs);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, pixel);
    QCoreApplication::processEvents();
}

inline textprop* textPanel(RuvarUrovUrorurud* window) { return qobject_cast<textprop*>(window->currentPanel()); }

inline textprop* openTextPanel(RuvarUrovUrorurud* window, int index)
{
    auto* block = blockAt<textpathitem>(window, index);
    if (!block)
        return nullptr;
    clickBlock(window, block);
    textprop* panel = textPanel(window);
    return panel && panel->block() == block ? panel : nullptr;
}

// Scrolls the side area, as a user would, until the control shows.
inline void scrollTo(QWidget* control)
{
    for (QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            area->ensureWidgetVisible(control);
            QCoreApplication::processEvents();
            return;
        }
    }
}

// A click on a push button of the panel, scrolled into view first.
inline void clickButton(QAbstractButton* button)
{
    scrollTo(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Replaces what a spin box shows by the typed text and commits it with
// Return.
inline void typeValue(QAbstractSpinBox* box, const QString& text)
{
    scrollTo(box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Replaces the text of a line edit by the typed text; Return commits it.
inline void typeText(QLineEdit* edit, const QString& text, bool pressReturn = true)
{
    scrollTo(edit);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    // Characters beyond ASCII arrive as a key without a key code, as from
    // an input method.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    if (pressReturn)
        QTest::keyClick(edit, Qt::Key_Return);
}

// Opens the combo box's list with a click and picks the entry showing text
// with the arrow keys and Return (a release right after the opening click is
// taken by the list as part of that click).
inline bool chooseEntry(QComboBox* combo, const QString& text)
{
    const int row = combo->findText(text);
    if (row < 0)
        return false;
    scrollTo(combo);
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 2000))
        return false;
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    return QTest::qWaitFor([list] { return !list->isVisible(); }, 2000) && combo->currentIndex() == row;
}

// Clicks the on/off switch on its off (left) or on (right) end.
inline void clickSwitch(QScrollBar* sw, bool on)
{
    scrollTo(sw);
    const QPoint at(on ? sw->width() - 3 : 3, sw->height() / 2);
    QTest::mouseClick(sw, Qt::LeftButton, Qt::NoModifier, at);
}

inline QByteArray designBytes(RuvarUrovUrorurud* window)
{
    designobj* design = window->canvasView()->currentdesign;
    createmachinexml writer;
    if (!writer.CreateDesignXML(design))
        return QByteArray();
    QFile file(createmachinexml::designFilePath(design->DesignName()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the deletions the closed panels posted (a panel's clear button may
// still be fading when the window goes, and its animation deletes itself
// through the event loop).
inline void finishDeletes()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline QUndoStack* stackOf(RuvarUrovUrorurud* window) { return window->canvasView()->editor->undostack; }

}

#endif
