#ifndef PROGRESSBAR_H
#define PROGRESSBAR_H

#include <QString>
#include <QWidget>

namespace Ui {
class progressbar;
}

// A caption over a progress bar, shown while data go to or come from the
// machine. A count of 0 shows the bar as busy; values outside 0 to the
// count leave the bar as it is.
class progressbar : public QWidget
{
    Q_OBJECT
public:
    explicit progressbar(QWidget* parent = nullptr);
    ~progressbar() override;

public slots:
    void initprogress(int count, QString text);
    void Setvalueofprogress(int value);

private:
    Ui::progressbar* ui;
};

#endif
