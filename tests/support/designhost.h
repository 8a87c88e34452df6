#ifndef DESIGNHOST_H
#define DESIGNHOST_H

// The main window's side of the design canvas, for the canvas tests: it
// keeps the design on show, its block list and the list widget in step with
// the view's signals, arms the tools as the window does, and makes new
// designs and opens design files. Header only: link brivolteui to use it.

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QHBoxLayout>
#include <QObject>
#include <QScrollBar>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

#include "baseblockentity.h"
#include "basegraphicentity.h"
#include "designobj.h"
#include "mylistofblocks.h"
#include "mymainscene.h"
#include "designeditor.h"
#include "mymainview.h"
#include "readallxml.h"

class designhost
{
public:
    designhost()
        : window(new QWidget)
    {
        window->resize(800, 600);
        auto* layout = new QHBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        view = new mymainview(window.get());
        view->setObjectName(QStringLiteral("graphicsView"));
        list = new mylistofblocks(window.get());
        list->setObjectName(QStringLiteral("listofblocks"));
        layout->addWidget(view, 4);
        layout->addWidget(list, 1);

        QObject* c = &context;
        QObject::connect(view->editor, &designeditor::graphitemcreated, c,
                         [this](baseblockentity* b) { graphitemcreated(b); });
        QObject::connect(view->editor, &designeditor::objremovescene, c,
                         [this](baseblockentity* b) { objremovescene(b); });
        QObject::connect(view->editor, &designeditor::objinsertscene, c,
                         [this](baseblockentity* b) { objinsertscene(b); });
        QObject::connect(view->editor, &designeditor::objinsertsceneat, c,
                         [this](int place, baseblockentity* b) { objinsertsceneat(place, b); });
        QObject::connect(view->editor, &designeditor::updatevalues, c, [this](baseblockentity*, bool) { ++updates; });
        QObject::connect(view->editor, &designeditor::graphitemdrawn, c,
                         [this](baseblockentity* b) { graphitemdrawn(b); });
        QObject::connect(view, &mymainview::noitemselected, c, [this] { on_noitemselected(); });
        QObject::connect(list, &mylistofblocks::listitemdropped, c, [this](int f, int t) { listitemdropped(f, t); });
        newdesign();
    }

    ~designhost()
    {
        // The view frees the blocks; the design's list must not outlive them.
        view->editor->removeundostack();
        view->currentdesign = nullptr;
        design.reset();
    }

    // A new, empty design on show with its own stack.
    void newdesign()
    {
        view->editor->removeundostack();
        design = std::make_unique<designobj>();
        design->SetDesignDefaults();
        show(design.get());
        view->editor->initialiseundostack();
    }

    // Reads the file into a new design; only when that works is the design
    // on show closed and the new one shown. On failure nothing changes and
    // why says what went wrong.
    bool opendesign(const QString& path, QString* why = nullptr)
    {
        auto fresh = std::make_unique<designobj>();
        fresh->SetDesignDefaults();
        loading = fresh.get();
        readallxml reader;
        const bool read = reader.readdesignxml(path, fresh.get(), view->editor, true);
        loading = nullptr;
        if (!read) {
            if (why)
                *why = QCoreApplication::translate("designhost", "The design %1 could not be opened.").arg(path);
            return false;
        }
        warnings = reader.designWarnings();
        view->editor->removeundostack();
        view->currentdesign = nullptr;
        design = std::move(fresh);
        show(design.get());
        view->editor->adddesignblkstoscene(design.get());
        view->editor->initialiseundostack();
        ++listfills;
        design->RepopulateList();
        return true;
    }

    // Shown, fitted, then one scene unit per pixel with the scene's origin
    // at the viewport's top-left corner, so a click lands on the exact
    // point. False when the window did not show or never settled.
    bool showOneToOne()
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return false;
        auto* fit = view->findChild<QTimer*>(QStringLiteral("fittimer"));
        if (!fit || !QTest::qWaitFor([fit] { return !fit->isActive(); }, 5000))
            return false;
        view->resetTransform();
        view->horizontalScrollBar()->setValue(0);
        view->verticalScrollBar()->setValue(0);
        return view->mapToScene(view->mapFromScene(QPointF(100, 50))) == QPointF(100, 50);
    }

    // Arms a tool as the window does: fields first, then no selection.
    void armtool(int mode, bool circular = false, bool datamatrix = false, bool qrcode = false)
    {
        view->editor->iscircular = circular;
        view->editor->isdatamatrix = datamatrix;
        view->editor->isqrcode = qrcode;
        view->editor->toolmode = mode;
        view->editor->toolstate = designeditor::ToolState::Armed;
        view->makeallitemsSelectable(false);
    }

    // The start-switch (13) and barcode-printer (15) actions place their
    // block at once, as the window's do.
    void placenongraphic(int mode)
    {
        armtool(mode);
        view->editor->addnongraphicobject();
    }

    void disarm()
    {
        view->editor->toolmode = 7;
        view->editor->toolstate = designeditor::ToolState::AtRest;
        view->makeallitemsSelectable(true);
    }

    std::unique_ptr<QWidget> window;
    mymainview* view = nullptr;
    mylistofblocks* list = nullptr;
    std::unique_ptr<designobj> design;
    QStringList warnings;
    int updates = 0;
    int listfills = 0;
    int noselectionreleases = 0;
    baseblockentity* lastdrawn = nullptr;
    int drawncount = 0;

private:
    void show(designobj* shown)
    {
        list->followDesign(shown);
        view->currentdesign = shown;
        view->mainscene->designname = shown->DesignName();
        view->mainscene->update();
    }

    // While a design is read, its blocks go to the design being read and the
    // list is filled once at the end.
    void graphitemcreated(baseblockentity* block)
    {
        if (loading) {
            loading->AddBlocktoList(block);
            return;
        }
        design->AddBlocktoList(block);
        ++listfills;
        design->RepopulateList();
    }

    void objremovescene(baseblockentity* block)
    {
        design->RemoveBlockfromList(block);
        ++listfills;
        design->RepopulateList();
    }

    void objinsertscene(baseblockentity* block)
    {
        design->AddBlocktoList(block);
        view->makeallitemsSelectable(true);
    }

    void objinsertsceneat(int place, baseblockentity* block)
    {
        design->InsertBlockintoList(place, block);
        view->makeallitemsSelectable(true);
    }

    void graphitemdrawn(baseblockentity* block)
    {
        ++drawncount;
        lastdrawn = block;
        view->makeallitemsSelectable(true);
        if (auto* item = qobject_cast<basegraphicentity*>(block))
            item->setSelected(true);
    }

    void listitemdropped(int from, int to)
    {
        view->editor->onlistitemdropped(from, to);
        for (QGraphicsItem* item : view->mainscene->selectedItems())
            item->setSelected(false);
        if (to >= 0 && to < design->blocks().size()) {
            if (auto* item = qobject_cast<basegraphicentity*>(design->blocks().at(to)))
                item->setSelected(true);
        }
    }

    void on_noitemselected()
    {
        if (view->mousereleased)
            ++noselectionreleases;
        view->mousereleased = false;
    }

    QObject context;
    designobj* loading = nullptr;
};

#endif
