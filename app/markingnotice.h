#ifndef MARKINGNOTICE_H
#define MARKINGNOTICE_H

class QWidget;

// The box that says the machine is marking, for every action that must
// wait until it is done.
namespace markingnotice {

void tellMarkingInProgress(QWidget* window);

}

#endif
