#ifndef MYLISTOFBLOCKS_H
#define MYLISTOFBLOCKS_H

#include <QListWidget>
#include <QMetaObject>
#include <QPointer>

class designobj;

// The design's blocks in marking order, one row each. Dragging a row to
// another place moves it and reports (start row, end row), from which the
// view makes an undoable change of the marking order. The list follows one
// design at a time and fills itself whenever the design's list changes.
class mylistofblocks : public QListWidget
{
    Q_OBJECT
public:
    explicit mylistofblocks(QWidget* parent = nullptr);

    int dragstartrow = 0;
    bool isdragging = false;

    // Follows design from now on (null: none) and fills the rows at once.
    void followDesign(designobj* design);
    designobj* followedDesign() const;

signals:
    void listitemdropped(int from, int to);

private:
    void fillFromDesign();

    QPointer<designobj> followed;
    QMetaObject::Connection changedConnection;
    QMetaObject::Connection movedConnection;

protected:
    void dropEvent(QDropEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
};

#endif
