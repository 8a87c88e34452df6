#ifndef ACCESSIBLENAMES_H
#define ACCESSIBLENAMES_H

class QWidget;

// Screen readers know a tool-bar button by its accessible name, which Qt
// takes from the action's short icon text ("AddTextBlock"). Each tool-bar
// button of window gets its action's full, translated text instead ("Add
// Text Block"), kept up to date when the action's text changes.
void nameToolButtons(QWidget* window);

#endif
