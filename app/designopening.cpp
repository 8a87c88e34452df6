#include "designopening.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "progressbar.h"

namespace designopening {

namespace {

// A read that ends within this long shows no form.
constexpr int FormDelayMs = 150;

}

std::unique_ptr<DesignReadJob> read(QWidget* window, const QString& path, designblockfactory* factory)
{
    auto job = std::make_unique<DesignReadJob>(path, factory);
    QEventLoop loop;
    QObject::connect(job.get(), &DesignReadJob::finished, &loop, &QEventLoop::quit);

    const QString name = QFileInfo(path).completeBaseName();
    const QPointer<QWidget> owner(window);
    QPointer<progressbar> form;
    int made = 0;
    int count = 0;
    const auto showProgress = [&] {
        if (!form)
            return;
        if (count > 0) {
            form->initprogress(count,
                               QCoreApplication::translate("DesignOpening", "Opening the design %1...").arg(name));
            form->Setvalueofprogress(made);
        }
    };
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, [&] {
        if (!owner)
            return;
        // Inside the window, over its middle: a window of its own goes where
        // the window manager puts it, or without one to the screen's corner
        // over the menu bar.
        form = new progressbar(owner);
        form->setObjectName(QStringLiteral("designopeningprogress"));
        form->setAccessibleName(QCoreApplication::translate("DesignOpening", "Opening a design"));
        form->setAttribute(Qt::WA_StyledBackground);
        form->setStyleSheet(QStringLiteral("#designopeningprogress { background: palette(window); "
                                           "border: 1px solid palette(mid); }"));
        form->layout()->setContentsMargins(8, 6, 8, 8);
        form->initprogress(0, QCoreApplication::translate("DesignOpening", "Reading the design %1...").arg(name));
        showProgress();
        // As tall as its caption and bar: the room below them is for the
        // side area, where the form stands during transfers.
        form->adjustSize();
        form->resize(qMax(form->width(), owner->width() / 3), form->minimumSizeHint().height());
        form->move((owner->width() - form->width()) / 2, (owner->height() - form->height()) / 2);
        form->raise();
        form->show();
    });
    QObject::connect(job.get(), &DesignReadJob::progress, &loop, [&](int done, int total) {
        made = done;
        count = total;
        showProgress();
    });
    delay.start(FormDelayMs);
    job->start();
    if (job->isRunning())
        loop.exec();
    delete form.data();
    return job;
}

}
