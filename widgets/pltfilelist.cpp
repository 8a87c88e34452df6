/*
 * Fills a list with file names according to a mode and hands back the name picked. choosefile
 * drives a whole run: build, fill, run modally, then read chosenfile, which only the OK handler
 * sets. Browsing maps the picked file's suffix to a data folder and leaves checking the target,
 * reading and writing to BoundedFile. The mode stored by fillthelist steers both filling and
 * browsing, so the list is filled before the dialog is shown.
 */
#include "pltfilelist.h"

#include <QBrush>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "accessiblenaming.h"
#include "boundedfile.h"
#include "custombox.h"
#include "globals.h"
#include "growtocontents.h"
#include "scopedbox.h"
#include "ui_pltfilelist.h"

namespace {

const QString BuiltInShapes = QStringLiteral(":/Calbruneth/PLT/");

const QStringList& vectorPatterns()
{
    static const QStringList patterns { QStringLiteral("*.PLT"), QStringLiteral("*.plt"), QStringLiteral("*.DXF"),
                                        QStringLiteral("*.dxf") };
    return patterns;
}

// Returns bare names without their folder, in whatever order the directory gives them, as sorting
// is off.
QStringList filesIn(const QString& folder, const QStringList& patterns)
{
    return QDir(folder).entryList(patterns, QDir::Files, QDir::Unsorted);
}

// Built-in shapes named "Logo_..." are not offered, whatever their case.
bool isHiddenShape(const QString& name) { return name.contains(QLatin1String("Logo_"), Qt::CaseInsensitive); }

}

PLTFileList::PLTFileList(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PLTFileList)
{
    initCoreResources();
    ui->setupUi(this);
    growToContents(this);
    // Only a click in the list enables OK; the row that fillthelist makes current does not.
    ui->btn_ok->setEnabled(false);
}

PLTFileList::~PLTFileList() { delete ui; }

void PLTFileList::fillthelist(const QString& title, int mode)
{
    // The parameter hides the member of the same name, hence the explicit this.
    this->mode = mode;
    ui->titlelabel->setText(title);
    setAccessibleName(accessiblenaming::boxName(QString(), title));
    ui->listView->clear();
    if (mode == 0) {
        // The colon keeps a built-in shape apart from a disk file of the same name: "Star.plt" is
        // listed as ":Star.plt".
        QStringList builtIn;
        for (const QString& name : filesIn(BuiltInShapes, vectorPatterns())) {
            if (!isHiddenShape(name))
                builtIn << QLatin1Char(':') + name;
        }
        ui->listView->addItems(builtIn);
        // Colours every row present so far, so it has to run before the disk files are added or
        // they would turn yellow too.
        for (int row = 0; row < ui->listView->count(); ++row)
            ui->listView->item(row)->setBackground(QBrush(Qt::yellow));
        ui->listView->addItems(filesIn(gPLTFolder, vectorPatterns()) + filesIn(gDXFFolder, vectorPatterns()));
    } else if (mode == 1) {
        ui->listView->addItems(filesIn(gDesignsFolder, { QStringLiteral("*.prn"), QStringLiteral("*.PRN") }));
    }
    ui->listView->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->listView->setCurrentRow(0);
}

QString PLTFileList::choosefile(const QString& title, int mode, QWidget* parent)
{
    const ScopedBox<PLTFileList> chooser(new PLTFileList(parent));
    chooser->fillthelist(title, mode);
    chooser->exec();
    // The chooser is gone if its parent was destroyed while the box was open; the answer is then
    // empty, as after a cancel.
    return chooser ? chooser->chosenfile : QString();
}

void PLTFileList::on_listView_clicked(QModelIndex) { ui->btn_ok->setEnabled(true); }

void PLTFileList::on_btn_ok_clicked()
{
    // Cleared first, so that OK without a selection cannot return an earlier name. The dialog then
    // stays open, as accept needs a name.
    chosenfile.clear();
    if (!ui->listView->selectedItems().isEmpty() && ui->listView->currentItem())
        chosenfile = ui->listView->currentItem()->text();
    if (!chosenfile.isEmpty())
        accept();
}

void PLTFileList::on_btn_cancel_clicked() { reject(); }

void PLTFileList::on_listView_doubleClicked(QModelIndex) { on_btn_ok_clicked(); }

QString PLTFileList::folderFor(const QString& path) const
{
    // Only the part after the last dot counts: "logo.v2.DXF" gives "DXF", which matches "dxf"
    // because case is ignored. In mode 1 the same file belongs to no folder.
    const QString suffix = QFileInfo(path).suffix();
    const auto is = [&](const char* wanted) { return suffix.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0; };
    if (mode == 0 && is("plt"))
        return gPLTFolder;
    if (mode == 0 && is("dxf"))
        return gDXFFolder;
    if (mode == 1 && is("prn"))
        return gDesignsFolder;
    return QString();
}

void PLTFileList::tell(const QString& message)
{
    custombox::showcustombox(message, tr("OK"), QString(), QString(), 0, this);
}

void PLTFileList::on_btn_browse_clicked()
{
    const QString caption = mode == 0 ? tr("Open PLT File") : tr("Open PRN File");
    // Both cases: on a case-sensitive disk "LOGO.PLT" is a vector file too.
    const QString filter = mode == 0 ? tr("Vector Files (*.plt *.dxf *.PLT *.DXF)") : tr("Print Files (*.prn *.PRN)");
    const QString path = QFileDialog::getOpenFileName(this, caption, chosenfile, filter);
    if (path.isEmpty())
        return;

    const QFileInfo source(path);
    const QString folder = folderFor(path);
    if (folder.isEmpty()) {
        tell(mode == 0 ? tr("\"%1\" is not a PLT or DXF file, so it was not added.").arg(source.fileName())
                       : tr("\"%1\" is not a PRN file, so it was not added.").arg(source.fileName()));
        return;
    }
    // Picked from its own folder: it is listed already.
    const QString folderPath = QDir(folder).canonicalPath();
    // Canonical paths resolve links, so the folder is recognised by whatever route the user
    // reached it. The path is empty when the folder does not exist, and that must not count as a
    // match.
    if (!folderPath.isEmpty() && source.canonicalPath() == folderPath)
        return;

    // The name is simply appended, so the folder strings must end in a separator: "data/" and
    // "a.plt" give "data/a.plt".
    const QString target = folder + source.fileName();
    // Whatever stands there (a dangling link too) is the user's: never written through.
    if (!BoundedFile::kindAt(target).isEmpty()) {
        tell(tr("A file named \"%1\" is already in the list. Nothing was copied; rename the file to add it, or "
                "pick the listed one.")
                 .arg(source.fileName()));
        return;
    }
    // Only a plain file of a sensible size is copied: a pipe picked in the
    // dialog would wait for ever, a device would never end.
    QByteArray bytes;
    QString reason;
    const qint64 limit = mode == 0 ? BoundedFile::VectorFileLimit : BoundedFile::PrinterTemplateLimit;
    // The order matters: a read that does not report Ok ends the condition, so nothing is written.
    // Both calls take the same reason string, which the message then shows.
    if (BoundedFile::read(path, limit, &bytes, &reason) != BoundedFile::ReadStatus::Ok
        || !BoundedFile::replaceInFolder(folder, target, bytes, &reason)) {
        tell(tr("\"%1\" could not be copied into %2: %3")
                 .arg(source.fileName(), QDir::toNativeSeparators(folder), reason));
        return;
    }
    // Reached only after the copy succeeded. The name goes to the end of the list and is not
    // selected, so the user still has to pick it.
    ui->listView->addItem(source.fileName());
}
