#include "rapidhelpwindow.h"
#include "ui_rapidhelpwindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QImageReader>
#include <QUrl>

#include "globals.h"
#include "imageresources.h"

rapidhelpwindow::rapidhelpwindow(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::rapidhelpwindow)
    , videolinks(new QStringList)
{
    initImageResources();
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The About box's picture behind it, in the picture's own proportions;
    // the buttons keep their own look.
    const QString picture = QStringLiteral(":/Calbruneth/Images/SplashLogoVyk.jpg");
    setStyleSheet(
        QStringLiteral("#rapidhelpwindow\n{\nborder-image: url(%1) 0 0 0 0 stretch stretch;\n}\n").arg(picture));
    const QSize pictureSize = QImageReader(picture).size();
    if (pictureSize.isValid() && pictureSize.height() > 0)
        resize(qRound(double(height()) * pictureSize.width() / pictureSize.height()), height());
    videolinks->clear();
    ui->lst_videos->hide();
    ui->btn_playvideo->hide();
    ui->btn_showmanual->hide();
    ui->btn_playvideo->setEnabled(false);
}

rapidhelpwindow::~rapidhelpwindow()
{
    delete ui;
    delete videolinks;
}

void rapidhelpwindow::on_btn_close_clicked() { close(); }

// The list rows and the video links go together; a row with no link plays
// nothing.
void rapidhelpwindow::on_lst_videos_currentRowChanged(int row)
{
    ui->btn_playvideo->setEnabled(row >= 0 && row < videolinks->size());
}

// Videos and the manual are files of the program's data folders, handed to
// the desktop's viewer.
void rapidhelpwindow::on_btn_playvideo_clicked()
{
    const int row = ui->lst_videos->currentRow();
    if (row < 0 || row >= videolinks->size())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(gVideosFolder).filePath(videolinks->at(row))));
}

void rapidhelpwindow::on_btn_showmanual_clicked()
{
    const QStringList manuals = QDir(gManualFolder).entryList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Name);
    if (manuals.isEmpty())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(gManualFolder).filePath(manuals.first())));
}
