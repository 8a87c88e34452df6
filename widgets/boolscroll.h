#ifndef BOOLSCROLL_H
#define BOOLSCROLL_H

#include <QScrollBar>
#include <QString>

class QPaintEvent;

// A horizontal scroll bar used as an on/off switch: the forms give it the
// range 0 to 1 and a page step of 1, so the handle sits at one end. Value 0
// is off, any other value on. It writes "OFF" or "ON" on the side away from
// the handle, and its height and borders follow the device size number; the
// handle is dark green when on and light orange when off.
class BoolScroll : public QScrollBar
{
    Q_OBJECT
public:
    explicit BoolScroll(QWidget* parent = nullptr);
    ~BoolScroll() override;

    // The style sheet for a device size number (1 to 8; others as 6) and
    // a state.
    static QString styleSheetForSize(int deviceSize, bool on = false);

protected:
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    void restyle();
};

#endif
