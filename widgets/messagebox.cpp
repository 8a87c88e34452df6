#include "messagebox.h"

#include "accessiblenaming.h"
#include "scopedbox.h"

namespace messagebox {

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title, OkButton ok)
{
    // Owned by its parent too: closing the window under the open box takes
    // the box with it, and the scope does not delete it a second time.
    const ScopedBox<QMessageBox> box(
        new QMessageBox(icon, title, text, QMessageBox::Ok, parent, Qt::Dialog | Qt::WindowStaysOnTopHint));
    box->setAccessibleName(accessiblenaming::boxName(title, text));
    if (ok == OkButton::Default)
        box->setDefaultButton(QMessageBox::Ok);
    box->exec();
}

} // namespace messagebox
