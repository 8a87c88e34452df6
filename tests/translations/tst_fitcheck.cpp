// Every form in every language at the smallest and the largest screen size
// number: each label, button, option and combo entry that does not wrap
// shows its whole text (its text's advance fits the rectangle the widget
// draws text in, after layout). A failure names the language, the form and
// the object. New forms join by a line in formFactories(); a misfit that is
// accepted is listed in acceptedMisfits() with its reason. Each size runs on
// a screen of the size it is meant for (Xvfb; see CMakeLists.txt).
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

#include "aboutapp.h"
#include "barcodeprinterdialog.h"
#include "custombox.h"
#include "designobj.h"
#include "dialog.h"
#include "linecurvepathitem.h"
#include "logoprop.h"
#include "machprop.h"
#include "nongraphicentity.h"
#include "pointprop.h"
#include "rapidjog.h"
#include "showmachprop.h"
#include "textpathitem.h"
#include "textprop.h"
#include "globals.h"
#include "languageselection.h"
#include "pltfilelist.h"
#include "progressbar.h"
#include "rapidhelpwindow.h"
#include "rapidinputdialog.h"
#include "ruvarurovurorurud.h"
#include "softwaredefaults.h"
#include "startup.h"
#include "stylesheets.h"
#include "testsupport.h"
#include "vantuapplication.h"

namespace {

QString tr(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// One block of each kind the side panels show, in a design that lives for
// the whole run.
struct SampleBlocks
{
    designobj design;
    std::vector<std::unique_ptr<baseblockentity>> blocks;
    textpathitem* text = nullptr;
    linecurvepathitem* point = nullptr;
    linecurvepathitem* logo = nullptr;
    nongraphicentity* printer = nullptr;

    template <class T>
    T* add(CommonFunctions::entities type)
    {
        auto* block = new T;
        blocks.emplace_back(block);
        block->SetTypeofBlock(type);
        design.AddBlocktoList(block);
        return block;
    }

    SampleBlocks()
    {
        design.SetDesignDefaults();
        text = add<textpathitem>(CommonFunctions::Text);
        text->SetCommandString(QStringLiteral("ABC123"));
        text->SetTypeofFont(1);
        text->SetFontFile(QStringLiteral(":STANDARD.mod"));
        text->SetFontHeight(5);
        text->SetWidthScale(1);
        text->SetSpacing(1);
        text->SetInsertPoint(QPointF(100, 100));
        point = add<linecurvepathitem>(CommonFunctions::Point);
        QPainterPath square;
        square.addRect(QRectF(QPointF(180, 180), QSizeF(40, 40)));
        point->setmyPath(square);
        point->SetInsertPoint(QPointF(200, 200));
        logo = add<linecurvepathitem>(CommonFunctions::Vector);
        QPainterPath outline;
        outline.addRect(QRectF(300, 300, 200, 100));
        logo->setmyPath(outline);
        logo->SetInsertPoint(QPointF(300, 300));
        printer = add<nongraphicentity>(CommonFunctions::BarPrinter);
    }
};

SampleBlocks& sampleBlocks()
{
    static SampleBlocks blocks;
    return blocks;
}

struct FormFactory
{
    const char* name;
    std::function<QWidget*()> make;
};

// The forms a user sees, built as the program builds them. Add a line for
// each new form.
const QList<FormFactory>& formFactories()
{
    static const QList<FormFactory> forms = {
        { "main window", [] { return new RuvarUrovUrorurud; } },
        { "About", [] { return new AboutApp(nullptr); } },
        { "Help", [] { return new rapidhelpwindow; } },
        { "progress form",
          [] {
              auto* form = new progressbar;
              form->initprogress(10, tr("PortMasterAllPorts", "Sending Design to Machine"));
              return form;
          } },
        { "question box",
          [] {
              return new custombox(tr("designeditor", "The text block could not be copied."), QString(),
                                   tr("QPlatformTheme", "&Yes"), tr("QPlatformTheme", "&No"), 0);
          } },
        { "input box",
          [] { return new rapidinputdialog(tr("PLTFileList", "Select Design from List"), QString(), true, true); } },
        { "file chooser", [] { return new PLTFileList; } },
        { "text panel",
          [] {
              auto* panel = new textprop;
              panel->populatevalues(sampleBlocks().text, &sampleBlocks().design);
              return panel;
          } },
        { "jog panel",
          [] {
              auto* jog = new rapidjog;
              jog->populatevalues(sampleBlocks().point, &sampleBlocks().design);
              return jog;
          } },
        { "logo panel", [] { return new logoprop(sampleBlocks().logo, &sampleBlocks().design); } },
        { "point panel", [] { return new pointprop(sampleBlocks().point, &sampleBlocks().design); } },
        { "barcode-printer panel",
          [] { return new barcodeprinterDialog(sampleBlocks().printer, &sampleBlocks().design); } },
        { "settings dialog",
          [] {
              auto* dialog = new showmachprop;
              dialog->loadproperties(nullptr, &sampleBlocks().design);
              // With its advanced frame open, as the password opens it.
              if (auto* advanced = dialog->panel()->findChild<QWidget*>(QStringLiteral("frm_advanced")))
                  advanced->show();
              return dialog;
          } },
        { "design manager",
          [] {
              auto* manager = new Dialog;
              manager->setupdesigns(nullptr, QString(), false);
              return manager;
          } },
    };
    return forms;
}

struct AcceptedMisfit
{
    const char* language; // "*" for every language
    const char* form;
    const char* object;
    const char* reason;
};

// Misfits that are accepted, each with its reason (none at present).
const QList<AcceptedMisfit>& acceptedMisfits()
{
    static const QList<AcceptedMisfit> accepted;
    return accepted;
}

QString shownText(QString text)
{
    // A single "&" marks the mnemonic and is not drawn; "&&" draws one "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int widestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

struct Misfit
{
    QString object;
    QString text;
    int needs = 0;
    int has = 0;
};

bool shownIn(QWidget* widget, QWidget* form) { return widget->isVisibleTo(form) && widget->width() > 0; }

QList<Misfit> misfitsOf(QWidget* form)
{
    QList<Misfit> misfits;
    auto note = [&](QWidget* widget, const QString& text, int needs, int has) {
        if (needs > has)
            misfits.append({ QStringLiteral("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className()),
                             text, needs, has });
    };
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!shownIn(label, form) || label->wordWrap() || label->text().isEmpty()
            || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        QString text = label->text();
        if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        const int margin = label->margin();
        note(label, text, widestLine(label->fontMetrics(), text),
             label->contentsRect().width() - 2 * margin - qMax(0, label->indent()));
    }
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        if (!shownIn(button, form) || button->text().isEmpty())
            continue;
        const QString text = shownText(button->text());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        int has = 0;
        int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            has = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        } else if (qobject_cast<QCheckBox*>(button)) {
            has = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
        } else if (qobject_cast<QRadioButton*>(button)) {
            has = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
        } else if (auto* tool = qobject_cast<QToolButton*>(button)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly
                || (tool->toolButtonStyle() == Qt::ToolButtonFollowStyle && !tool->icon().isNull()))
                continue;
            if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
                icon = 0;
            has = tool->contentsRect().width();
        } else {
            continue;
        }
        note(button, text, widestLine(button->fontMetrics(), text) + icon, has);
        // A text of several lines must fit in height too.
        if (text.contains(QLatin1Char('\n')) && !qobject_cast<QToolButton*>(button)) {
            const QRect contents = qobject_cast<QPushButton*>(button)
                ? button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                : button->contentsRect();
            const int needs = button->fontMetrics()
                                  .boundingRect(QRect(), Qt::AlignCenter | Qt::TextShowMnemonic, button->text())
                                  .height();
            note(button, text + QStringLiteral(" (height)"), needs, contents.height());
        }
    }
    for (QComboBox* combo : form->findChildren<QComboBox*>()) {
        if (!shownIn(combo, form))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const int has =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
            note(combo, text, combo->fontMetrics().horizontalAdvance(text) + icon, has);
        }
    }
    return misfits;
}

const AcceptedMisfit* acceptedFor(const QString& language, const QString& form, const QString& object)
{
    for (const AcceptedMisfit& accepted : acceptedMisfits())
        if ((QLatin1String(accepted.language) == QLatin1String("*") || language == QLatin1String(accepted.language))
            && form == QLatin1String(accepted.form) && object.startsWith(QLatin1String(accepted.object)))
            return &accepted;
    return nullptr;
}

} // namespace

class TestFitCheck : public QObject
{
    Q_OBJECT
    QTimer boxCloser;

private slots:
    // Also on an X display, which decides whether Qt would load a GL driver.
    void cleanupTestCase() { QCOMPARE(testsupport::loadedGlDrivers(), QStringList()); }

    void initTestCase()
    {
        // The settings page's read-back of the network module stays on this
        // computer and fails at once.
        qputenv("BRIVOLTE_WIFI_MODULE_ADDRESS", "127.0.0.1");
        qputenv("BRIVOLTE_WIFI_MODULE_PORT", "1");
        initStartupResources();
        testsupport::resetToDefaults();
        // A message box a form raises while it is built is closed and
        // logged: the check is about the forms, not the boxes.
        connect(&boxCloser, &QTimer::timeout, this, [] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                    qWarning().noquote() << "closed a message box:" << box->text();
                    box->done(0);
                }
            }
        });
        boxCloser.start(50);
    }

    void formsFit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("sizeNumber");
        QFile list(QStringLiteral(":/Calbruneth/Languages/LanguageList.csv"));
        QVERIFY(list.open(QIODevice::ReadOnly));
        QStringList seen;
        for (const LanguageRow& row : parseLanguageList(list.readAll())) {
            if (seen.contains(row.translationFile))
                continue;
            seen << row.translationFile;
            const QString code = row.translationFile.section(QLatin1Char('_'), 1);
            for (int size : { 1, 7 })
                QTest::addRow("%s size %d", qPrintable(code), size) << code << row.translationFile << size;
        }
    }

    void formsFit()
    {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QFETCH(int, sizeNumber);
        // Sizes 1-5 are meant for a 1920x1080 screen, 6 and 7 for 3840x2160;
        // CTest runs each on an Xvfb of that size.
        const QSize screen = QGuiApplication::primaryScreen()->size();
        const int meantFor = sizeNumber >= 6 ? 3840 : 1920;
        if (screen.width() < meantFor)
            QSKIP(qPrintable(QStringLiteral("size %1 is meant for a screen %2 wide; this one is %3")
                                 .arg(sizeNumber)
                                 .arg(meantFor)
                                 .arg(screen.width())));
        if (screen.width() >= 3840 && sizeNumber < 6)
            QSKIP("the smaller sizes are checked on the 1920x1080 screen");
        QTranslator translator;
        const bool translated = language != QLatin1String("en");
        if (translated) {
            QVERIFY2(translator.load(QStringLiteral(":/Calbruneth/Languages/") + file + QStringLiteral(".qm")),
                     qPrintable(file));
            QCoreApplication::installTranslator(&translator);
        }
        gSoftDefaults->ShowRapidScreen = sizeNumber;
        applySizeSheet(sizeNumber);
        QStringList failures;
        for (const FormFactory& factory : formFactories()) {
            std::unique_ptr<QWidget> form(factory.make());
            const QSize window = sizeNumber >= 6 ? QSize(3840, 2160) : QSize(1920, 1080);
            if (qobject_cast<RuvarUrovUrorurud*>(form.get()))
                form->resize(window);
            // A side panel is shown in the window's side area, which takes
            // up to half of the window (the window fills the screen): it is
            // measured at that width, less a generous allowance for the
            // area's frame and scroll bar.
            if (QByteArray(factory.name).endsWith(" panel"))
                form->resize(window.width() / 2 - 100, form->height());
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            // A form that applies its sheet when it is resized lays itself
            // out again afterwards: checked once that has settled.
            QTest::qWait(100);
            QCoreApplication::processEvents();
            for (const Misfit& misfit : misfitsOf(form.get())) {
                const QString where = QStringLiteral("%1, size %2, %3, %4: \"%5\" needs %6 px, has %7 px (form %8x%9)")
                                          .arg(language)
                                          .arg(sizeNumber)
                                          .arg(QLatin1String(factory.name), misfit.object, misfit.text)
                                          .arg(misfit.needs)
                                          .arg(misfit.has)
                                          .arg(form->width())
                                          .arg(form->height());
                if (const AcceptedMisfit* accepted = acceptedFor(language, QLatin1String(factory.name), misfit.object))
                    qInfo().noquote() << "accepted:" << where << "--" << accepted->reason;
                else
                    failures << where;
            }
        }
        if (translated)
            QCoreApplication::removeTranslator(&translator);
        QVERIFY2(failures.isEmpty(), qPrintable(QLatin1Char('\n') + failures.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char** argv)
{
    VantuApplication app(argc, argv);
    TestFitCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fitcheck.moc"
