/*
 * Tells the user that an action has to wait for the running mark, using the MachineSession
 * translation context.
 */
#include "markingnotice.h"

#include <QCoreApplication>

#include "messagebox.h"

namespace markingnotice {

void tellMarkingInProgress(QWidget* window)
{
    messagebox::tell(window, QMessageBox::Information,
                     QCoreApplication::translate("MachineSession", "Marking in Progress. Wait..."), QString(),
                     messagebox::OkButton::NotDefault);
}

} // namespace markingnotice
