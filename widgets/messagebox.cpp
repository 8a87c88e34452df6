#include "messagebox.h"

namespace messagebox {

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title, OkButton ok)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent, Qt::Dialog | Qt::WindowStaysOnTopHint);
    if (ok == OkButton::Default)
        box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

} // namespace messagebox
