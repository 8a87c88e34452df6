#include "designopening.h"

#include <QCoreApplication>
#include <QFileInfo>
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
        form = new progressbar(owner);
        form->setObjectName(QStringLiteral("designopeningprogress"));
        form->setWindowFlags(Qt::Tool | Qt::WindowTitleHint);
        form->setWindowTitle(QCoreApplication::translate("DesignOpening", "Opening a design"));
        form->initprogress(0,
                           QCoreApplication::translate("DesignOpening", "Reading the design %1...").arg(name));
        showProgress();
        form->adjustSize();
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
