#ifndef MESSAGEBOX_H
#define MESSAGEBOX_H

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's one message box: a text and an OK button, modal over parent
// (or on its own before any window), kept above the program's other
// windows so a message from the machine is not hidden behind a dialog.
namespace messagebox {

enum class OkButton { Default, NotDefault };

// title empty: the box has none. Returns when the user closed the box.
void tell(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QString& title = QString(),
          OkButton ok = OkButton::Default);

} // namespace messagebox

#endif
