#include "vantuapplication.h"

#include <QDebug>
#include <QMessageBox>

#include <exception>

VantuApplication::VantuApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

VantuApplication::~VantuApplication() = default;

bool VantuApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        const QString name = receiver ? receiver->objectName() : QString();
        qWarning().noquote() << "Exception in an event handler of" << name << ":" << error.what();
        QMessageBox::information(nullptr, QString(), QStringLiteral("Exception Thrown = ") + name, QMessageBox::Ok,
                                 QMessageBox::NoButton);
        return false;
    }
}
