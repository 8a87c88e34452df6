#ifndef RUVARUROVURORURUD_H
#define RUVARUROVURORURUD_H

#include <QMainWindow>

class QAction;
class QGraphicsView;

// The main window. For now a shell: the canvas view and a Quit action.
class RuvarUrovUrorurud : public QMainWindow
{
    Q_OBJECT
public:
    explicit RuvarUrovUrorurud(QWidget* parent = nullptr);
    ~RuvarUrovUrorurud() override;

    QGraphicsView* canvasView() const { return view; }
    QAction* quitAction() const { return actionQuit; }

private:
    // The one place the canvas view is made.
    QGraphicsView* createCanvasView();

    QGraphicsView* view = nullptr;
    QAction* actionQuit = nullptr;
};

#endif
