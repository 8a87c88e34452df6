#ifndef PANELFIXTURES_H
#define PANELFIXTURES_H

// Side panels as the main window builds them: blocks read from a design
// file onto a real canvas, the panel for one of them put into a side area
// beside the canvas, and a user's hand on the panel's boxes and switches.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QHBoxLayout>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>
#include <QUndoStack>

#include <memory>
#include <vector>

#include "designeditor.h"
#include "createmachinexml.h"
#include "designhost.h"
#include "designobj.h"
#include "globals.h"
#include "linecurvepathitem.h"
#include "nongraphicentity.h"
#include "rapidscroll.h"
#include "textpathitem.h"

namespace panelfixtures {

// A design built in memory and saved in the Designs folder, for the canvas
// to read as it reads any design file.
struct DesignFile
{
    designobj design;
    std::vector<std::unique_ptr<baseblockentity>> blocks;

    DesignFile() { design.SetDesignDefaults(); }

    template <class T>
    T* add(CommonFunctions::entities type)
    {
        auto* block = new T;
        blocks.emplace_back(block);
        block->SetTypeofBlock(type);
        design.AddBlocktoList(block);
        return block;
    }

    linecurvepathitem* rectangle(const QRectF& rect)
    {
        auto* block = add<linecurvepathitem>(CommonFunctions::Rectangle);
        QPainterPath path;
        path.addRect(rect);
        block->setmyPath(path);
        return block;
    }

    // A point block as the point tool makes it: a 4 mm square round it.
    linecurvepathitem* point(const QPointF& at)
    {
        auto* block = add<linecurvepathitem>(CommonFunctions::Point);
        QPainterPath path;
        path.addRect(QRectF(at - QPointF(20, 20), QSizeF(40, 40)));
        block->setmyPath(path);
        block->SetInsertPoint(at);
        return block;
    }

    linecurvepathitem* logo(const QString& file, const QPointF& at, bool customSize = false, bool aspect = false)
    {
        auto* block = add<linecurvepathitem>(CommonFunctions::Vector);
        block->SetInsertPoint(at);
        block->SetCustomPLTSize(customSize);
        block->SetAspect(aspect);
        block->ApplyLogoFile(file);
        block->SetInsertPoint(at);
        return block;
    }

    textpathitem* text(const QString& command, const QPointF& at)
    {
        auto* block = add<textpathitem>(CommonFunctions::Text);
        block->SetCommandString(command);
        block->SetTypeofFont(1);
        block->SetFontFile(QStringLiteral(":STANDARD.mod"));
        block->SetFontHeight(5);
        block->SetWidthScale(1);
        block->SetSpacing(1);
        block->SetInsertPoint(at);
        return block;
    }

    textpathitem* circularText(const QString& command, const QPointF& at, const QPointF& centre, bool fixedCentre)
    {
        textpathitem* block = text(command, at);
        block->SetCircularText(true);
        block->SetCircleDiameter(40);
        block->SetCircleCenter(centre);
        block->SetFixedCenter(fixedCentre);
        return block;
    }

    nongraphicentity* barcodePrinter() { return add<nongraphicentity>(CommonFunctions::BarPrinter); }

    QString save(const QString& name = QStringLiteral("panels"))
    {
        design.SetDesignName(name);
        createmachinexml writer;
        if (!writer.CreateDesignXML(&design))
            return QString();
        return createmachinexml::designFilePath(name);
    }
};

// The canvas of designhost with a side area beside it, as the main window
// has; the panel shown there is refreshed when the canvas changes its block.
class SideHost : public designhost
{
public:
    SideHost()
    {
        side = new rapidscroll(window.get());
        side->setObjectName(QStringLiteral("sidearea"));
        side->setWidgetResizable(true);
        side->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        window->layout()->addWidget(side);
        window->resize(1200, 800);
    }

    bool open(DesignFile& file)
    {
        const QString path = file.save();
        return !path.isEmpty() && opendesign(path);
    }

    bool showWindow()
    {
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    // The panel goes into the side area; the one before it is deleted.
    template <class Panel>
    Panel* put(Panel* panel)
    {
        side->setWidget(panel);
        QCoreApplication::processEvents();
        return panel;
    }

    QByteArray fileBytes()
    {
        createmachinexml writer;
        return writer.DesignXML(design.get());
    }

    int undoSteps() const { return view->editor->undostack ? view->editor->undostack->count() : -1; }

    rapidscroll* side = nullptr;
};

// Types text over a box's number and commits it with Enter, as a user does.
inline void typeInto(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// Clicks an on/off switch on its groove, on the side away from its handle:
// the handle jumps there.
inline void flip(QScrollBar* toggle)
{
    QStyleOptionSlider option;
    option.initFrom(toggle);
    option.orientation = toggle->orientation();
    option.minimum = toggle->minimum();
    option.maximum = toggle->maximum();
    option.sliderPosition = toggle->sliderPosition();
    option.sliderValue = toggle->value();
    option.singleStep = toggle->singleStep();
    option.pageStep = toggle->pageStep();
    option.upsideDown = false;
    const QRect handle =
        toggle->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, toggle);
    const int y = toggle->height() / 2;
    const QPoint target = toggle->value() == toggle->minimum() ? QPoint((handle.right() + toggle->width()) / 2, y)
                                                               : QPoint(handle.left() / 2, y);
    QTest::mouseClick(toggle, Qt::LeftButton, Qt::NoModifier, target);
}

}

#endif
