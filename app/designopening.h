#ifndef DESIGNOPENING_H
#define DESIGNOPENING_H

#include <QString>

#include <memory>

#include "designreadjob.h"

class QWidget;
class designblockfactory;

// Reading a design file to open, as the window does it: the job runs while
// the window goes on with its events (a local event loop, as a box's
// exec() runs one), and a progress form beside the window shows how far it
// got once the read takes more than a moment. The form is no modal box:
// the window stays usable, and what it does meanwhile to the design on show
// is what the question before replacing it then asks about.
namespace designopening {

// Returns the job once it has finished; still running only when the event
// loop was told to end meanwhile (the program is closing).
std::unique_ptr<DesignReadJob> read(QWidget* window, const QString& path, designblockfactory* factory);

}

#endif
