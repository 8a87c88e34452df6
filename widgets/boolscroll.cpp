#include "boolscroll.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "devicesize.h"

namespace {

// A screen reader meets the switch as a check box that is on or off, named
// by its label, not as a nameless scroll bar.
class SwitchAccessible : public QAccessibleWidget
{
public:
    explicit SwitchAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::CheckBox)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = isOn();
        return s;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return isOn() ? QScrollBar::tr("ON") : QScrollBar::tr("OFF");
        return QAccessibleWidget::text(kind);
    }

private:
    bool isOn() const { return static_cast<const BoolScroll*>(widget())->value() != 0; }
};

QAccessibleInterface* switchFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("BoolScroll") && object && object->isWidgetType())
        return new SwitchAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}

BoolScroll::BoolScroll(QWidget* parent)
    : QScrollBar(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(switchFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setOrientation(Qt::Horizontal);
    restyle();
}

BoolScroll::~BoolScroll() = default;

QString BoolScroll::styleSheetForSize(int deviceSize, bool on)
{
    int grooveHeight = 60;
    int grooveBorder = 2;
    int handleBorder = 5;
    switch (deviceSize) {
    case 8:
        grooveHeight = 100;
        break;
    case 7:
        grooveHeight = 80;
        break;
    case 4:
    case 5:
        grooveHeight = 50;
        break;
    case 3:
        grooveHeight = 40;
        grooveBorder = 1;
        handleBorder = 3;
        break;
    case 2:
        grooveHeight = 30;
        grooveBorder = 1;
        handleBorder = 3;
        break;
    case 1:
        grooveHeight = 20;
        grooveBorder = 1;
        handleBorder = 3;
        break;
    default:
        break;
    }
    return QStringLiteral("QScrollBar:horizontal {border: %1px solid black;background: white;height: %2px;"
                          "margin: 0px 0px 0 0px;}"
                          "QScrollBar::handle:horizontal {border: %3px solid %4;"
                          "background: %4;} "
                          "QScrollBar::handle:horizontal:disabled {border: %3px solid gray;background: gray;} "
                          "QScrollBar::add-line:horizontal {border: none;background: none;} "
                          "QScrollBar::sub-line:horizontal {border: none;background: none;}"
                          "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal {background: none;}")
        .arg(grooveBorder)
        .arg(grooveHeight)
        .arg(handleBorder)
        .arg(on ? QStringLiteral("rgb(4, 117, 55)") : QStringLiteral("rgb(255, 193, 131)"));
}

void BoolScroll::restyle() { setStyleSheet(styleSheetForSize(gDeviceSize, value() != 0)); }

void BoolScroll::sliderChange(SliderChange change)
{
    // Setting the sheet repaints; range and page-step changes leave the
    // switch as it is.
    if (change == SliderValueChange) {
        restyle();
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void BoolScroll::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);

    const int w = width();
    const int h = height();
    const bool on = value() != 0;
    const QString label = on ? QScrollBar::tr("ON") : QScrollBar::tr("OFF");
    const int baseline = h / 4 + h / 2 - 1;
    const int boxWidth = w / 2 - h / 2;
    const int boxHeight = baseline - h / 4 + 1;
    // A switch no wider than high leaves no room for the label.
    if (label.isEmpty() || boxWidth <= 0 || boxHeight <= 0)
        return;

    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter.setRenderHint(QPainter::Antialiasing, true);

    QPainterPath outline;
    const int x = on ? h / 4 : w / 2 + h / 8;
    outline.addText(QPointF(x, baseline), painter.font(), label);
    const QRectF bounds = outline.boundingRect();
    // A translation that draws nothing has no size to scale.
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    // Scaled alike both ways to fill the box as far as it can without
    // distorting the letters ("ON" a third narrower than the box), and
    // raised to the middle of the box's height when its width limits it.
    const double widthRoom = on ? boxWidth * 0.67 : double(boxWidth);
    const double scale = qMin(widthRoom / bounds.width(), boxHeight / bounds.height());
    const double lift = (boxHeight - bounds.height() * scale) / 2;
    QTransform fit;
    fit.translate(bounds.left(), bounds.bottom() - lift);
    fit.scale(scale, scale);
    fit.translate(-bounds.left(), -bounds.bottom());
    QPainterPath scaled = fit.map(outline);
    scaled.setFillRule(Qt::WindingFill);
    painter.drawPath(scaled);
}
