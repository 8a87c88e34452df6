#ifndef MYLISTOFBLOCKS_H
#define MYLISTOFBLOCKS_H

#include <QListWidget>

// The design's blocks in marking order, one row each. Dragging a row to
// another place moves it and reports (start row, end row), from which the
// view makes an undoable change of the marking order.
class mylistofblocks : public QListWidget
{
    Q_OBJECT
public:
    explicit mylistofblocks(QWidget* parent = nullptr);

    int dragstartrow = 0;
    bool isdragging = false;

signals:
    void listitemdropped(int from, int to);

protected:
    void dropEvent(QDropEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
};

#endif
