/*
 * Shows the program's name and the state of the machine in a frameless window. The constructor
 * reads the port once and fills the labels, so a later connection does not change an open box.
 * Help runs as a modal window above it, and Close also frees the box, which must therefore be
 * created with new.
 */
#include "aboutapp.h"
#include "ui_aboutapp.h"

#include "globals.h"
#include "imageresources.h"
#include "portmasterallports.h"
#include "rapidhelpwindow.h"

namespace {

// The background the box shows at any size, stretched over the whole box.
const QString Background = QStringLiteral(
    "#AboutApp\n{\nborder-image: url(:/Calbruneth/Images/SplashLogoVyk.jpg) 0 0 0 0 stretch stretch;\n}\n");

}

AboutApp::AboutApp(QWidget* parent, PortMasterAllPorts* port)
    : QDialog(parent)
    , ui(new Ui::AboutApp)
{
    initImageResources();
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);

    ui->lbl_appname->setText(QStringLiteral("Brivolte")); // not translated: the program's name
    ui->lbl_appversion->hide();

    if (!port)
        port = gPort;
    // gPort can be null too, so the pointer is tested again after the fallback.
    if (port && port->initialised()) {
        ui->lbl_machstate->setText(tr("Machine Connected"));
        ui->lbl_firmversion->setText(tr("Firmware Version# =%1").arg(port->firmwareversion()));
        ui->lbl_totalcount->setText(tr("Total Marking Count = %1").arg(port->markingcount()));
    } else {
        ui->lbl_machstate->setText(tr("Machine Not Connected"));
        ui->lbl_firmversion->hide();
        ui->lbl_totalcount->hide();
        ui->btn_help->hide();
    }
}

AboutApp::~AboutApp() { delete ui; }

void AboutApp::resizeEvent(QResizeEvent* event)
{
    setStyleSheet(Background);
    QDialog::resizeEvent(event);
}

void AboutApp::on_btn_help_clicked()
{
    auto* help = new rapidhelpwindow(this);
    // It covers the About box whole, so that only its own buttons show.
    QRect area(QPoint(), help->size().expandedTo(size()));
    area.moveCenter(geometry().center());
    help->setGeometry(area);
    help->exec();
}

void AboutApp::on_btn_close_clicked() { close(); }
