#include "blocklabelpanel.h"

#include <QCoreApplication>
#include <QPushButton>

#include "baseblockentity.h"
#include "commonfunctions.h"
#include "designobj.h"
#include "panelsupport.h"
#include "ui_blocklabelpanel.h"

BlockLabelPanel::BlockLabelPanel(baseblockentity* block, designobj* design, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::BlockLabelPanel)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("blocklabelpanel"));
    // The same buttons as on every block panel, in the words they have
    // there.
    ui->btn_prev->setText(QCoreApplication::translate("pointprop", "Prev."));
    ui->btn_next->setText(QCoreApplication::translate("pointprop", "Next"));
    index = panelsupport::placeInList(design, block, ui->btn_prev, ui->btn_next);
    if (block) {
        QString name = block->NameinList().trimmed();
        if (name.isEmpty())
            name = CommonFunctions::defaultListName(block->TypeofBlock());
        // As the block list shows it: place in the marking order, then name.
        ui->lbl_block->setText(QString::number(index + 1) + QLatin1Char(':') + name);
    }
    connect(ui->btn_prev, &QPushButton::clicked, this, [this] {
        if (index > 0)
            emit ShowBlockProperties(index - 1);
    });
    connect(ui->btn_next, &QPushButton::clicked, this, [this] {
        if (index >= 0)
            emit ShowBlockProperties(index + 1);
    });
}

BlockLabelPanel::~BlockLabelPanel() { delete ui; }
