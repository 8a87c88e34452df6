#ifndef RUVARUROVURORURUD_H
#define RUVARUROVURORURUD_H

#include <QMainWindow>

class QAction;
class mymainview;

// The main window. For now a shell: the canvas view and a Quit action.
class RuvarUrovUrorurud : public QMainWindow
{
    Q_OBJECT
public:
    explicit RuvarUrovUrorurud(QWidget* parent = nullptr);
    ~RuvarUrovUrorurud() override;

    mymainview* canvasView() const { return view; }
    QAction* quitAction() const { return actionQuit; }

private:
    // The one place the canvas view is made.
    mymainview* createCanvasView();

    mymainview* view = nullptr;
    QAction* actionQuit = nullptr;
};

#endif
