#ifndef BLOCKLABELPANEL_H
#define BLOCKLABELPANEL_H

#include <QWidget>

class baseblockentity;
class designobj;
namespace Ui {
class BlockLabelPanel;
}

// The side area's stand-in for a block without a panel of its own (a timer,
// a start switch, a line or a shape): its place and name in the marking
// order as the block list shows them, and Prev./Next, so walking through the
// blocks never stops there.
class BlockLabelPanel : public QWidget
{
    Q_OBJECT
public:
    BlockLabelPanel(baseblockentity* block, designobj* design, QWidget* parent = nullptr);
    ~BlockLabelPanel() override;

signals:
    void ShowBlockProperties(int index);

private:
    Ui::BlockLabelPanel* ui = nullptr;
    int index = -1;
};

#endif
