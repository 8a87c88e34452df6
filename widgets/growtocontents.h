#ifndef GROWTOCONTENTS_H
#define GROWTOCONTENTS_H

class QComboBox;
class QWidget;

// Makes a window grow, each time it is shown, to the size its layout asks
// for (never beyond the screen): a form drawn at one size would otherwise
// squeeze its buttons below their texts when the style sheet of a large
// screen size or a longer translation needs more room. A form that is
// already large enough keeps its size.
void growToContents(QWidget* window);

// Gives a combo box a minimum width at which its longest entry fits in the
// edit field under the current style sheet and font (the sheet's own
// minimum width lets a layout squeeze it below that).
void fitComboToItems(QComboBox* combo);

#endif
