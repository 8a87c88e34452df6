#ifndef RAPIDSCROLL_H
#define RAPIDSCROLL_H

#include <QScrollArea>

class QEvent;
class QResizeEvent;

// A scroll area whose content is kept exactly as wide as the visible area,
// so a tall panel scrolls up and down but never sideways: the content is
// refitted when the area is resized and when its visible area narrows or
// widens because the vertical scroll bar comes or goes.
class rapidscroll : public QScrollArea
{
    Q_OBJECT
public:
    explicit rapidscroll(QWidget* parent = nullptr);
    ~rapidscroll() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void fitContentWidth();
};

#endif
