#ifndef ACCESSIBLENAMING_H
#define ACCESSIBLENAMING_H

#include <QString>

class QCoreApplication;
class QWidget;

// Every control a user can reach is known to a screen reader by a name. A
// field named by the label beside it (the same row of a grid, the next place
// in a box, the label of a form row) takes that label as its buddy, so Qt
// says the label's text, in the language on show, as the field's name.
namespace accessiblenaming {

// Names the unnamed fields of a widget and everything inside it: combo
// boxes by their labels (not by the entry they show), the clear button
// inside a field by what it does.
void nameByLabels(QWidget* form);

// Names each widget with a layout the first time it is shown, whichever
// window or panel it belongs to. Installing twice does nothing more.
void installOn(QCoreApplication* application);

// Whether a user can reach the widget to act on it (it takes focus, or it
// is a button or a slider such as the on/off switch).
bool isControl(QWidget* widget);

// Whether a screen reader would find a name for this widget.
bool hasName(QWidget* widget);

// The name a message or question box is known by: its title, or without
// one the first sentence of its text ("Do you really want to delete the
// selected designs?"), on one line.
QString boxName(const QString& title, const QString& text);

}

#endif
