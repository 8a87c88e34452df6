#ifndef VANTUAPPLICATION_H
#define VANTUAPPLICATION_H

#include <QApplication>

// The application object. An exception that escapes an event handler is
// turned into a message box and the program carries on.
class VantuApplication : public QApplication
{
public:
    VantuApplication(int& argc, char** argv);
    ~VantuApplication() override;

    bool notify(QObject* receiver, QEvent* event) override;
};

#endif
