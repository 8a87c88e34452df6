/*
 * Passes each event on to Qt inside a try block; a std::exception from a handler is logged, shown,
 * and reported as an unhandled event.
 */
#include "vantuapplication.h"

#include <QDebug>

#include <exception>

#include "applog.h"
#include "messagebox.h"

// QApplication keeps the reference to argc, so argc and argv must outlive this object.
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
        // A null receiver gives an empty name.
        const QString name = receiver ? receiver->objectName() : QString();
        qCWarning(lcApp).noquote() << "Exception in an event handler of" << name << ":" << error.what();
        messagebox::tell(nullptr, QMessageBox::Information, QStringLiteral("Exception Thrown = ") + name);
        return false;
    }
}
