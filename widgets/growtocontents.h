#ifndef GROWTOCONTENTS_H
#define GROWTOCONTENTS_H

#include <QSizeF>

class QComboBox;
class QWidget;

// Makes a window grow, each time it is shown, to the size its layout asks
// for (never beyond the screen): a form drawn at one size would otherwise
// squeeze its buttons below their texts when the style sheet of a large
// screen size or a longer translation needs more room. A form that is
// already large enough keeps its size. A window whose lists and pictures
// should grow with the text size names its least size in lines of its font
// (width and height in multiples of the font's line height).
void growToContents(QWidget* window, QSizeF sizeInLines = QSizeF());

// Gives a combo box a minimum width at which its longest entry fits in the
// edit field under the current style sheet and font (the sheet's own
// minimum width lets a layout squeeze it below that).
void fitComboToItems(QComboBox* combo);

// Gives every push button of form whose text has several lines a minimum
// height at which all of them show under the current style sheet and font
// (the sheet's minimum height would otherwise hold it to one line).
void fitMultiLineButtons(QWidget* form);

#endif
