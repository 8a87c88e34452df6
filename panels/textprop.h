#ifndef TEXTPROP_H
#define TEXTPROP_H

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <QWidget>

#include "designobj.h"
#include "mtp.h"
#include "textpathitem.h"

class MODFontHandler;
class shmfonthandler;
namespace Ui {
class textprop;
}

// The side panel of one text/code block: text, font and layout of stroke and
// system-font texts, the counter and special characters, and the options of
// QR Code and Data Matrix symbols. Each edit asks the block's editor for one
// undo step, with the block's record as the panel shows it and the record the
// user made of it; the panel never writes the block. Prev./Next ask the main
// window for the neighbouring block of the design's marking order.
class textprop : public QWidget
{
    Q_OBJECT
public:
    explicit textprop(QWidget* parent = nullptr);
    ~textprop() override;

    // One range of the Unicode range table.
    struct UnicodeRange
    {
        int ordinal = 0;
        int first = 0;
        int last = 0;
        bool enabled = false;
        QString name;
    };

    // Font types of a text block.
    enum FontType { StrokeFont = 1, SystemFont = 2, DataMatrix = 3, QrCode = 4, ShmFont = 6 };

    // The Data Matrix size list for a square-only or any symbol, as shown.
    static QStringList matrixSizeCaptions(bool square);
    // The stored Data Matrix size code of a list entry and back.
    static int matrixSizeCode(int entry) { return entry < 11 ? entry : entry + 14; }
    static int matrixSizeEntry(int code) { return code <= 10 ? code : code - 14; }
    // The path a font name of the list is read from.
    static QString fontPath(const QString& fontName);
    // The range table as read from the resources (empty when it could not be).
    const QVector<UnicodeRange>& unicodeRanges() const { return ranges; }

    Ui::textprop* form() const { return ui; }
    textpathitem* block() const { return currentblock; }
    int blockIndex() const { return blockindex; }
    bool isFontLoaded() const { return fontloaded; }
    double unitFactor() const { return unitfactor; }

public slots:
    void populatevalues(textpathitem* block, designobj* design);
    // The panel leaves its block alone from now on (it is being closed).
    void forgetblock();
    void refreshvalues();
    void addsizevalues(bool square);
    void setmatrixsquare(bool value);
    void showcounterfields();

    void on_btn_prev_clicked();
    void on_btn_next_clicked();

    // Text, font and layout.
    void on_txt_marktext_editingFinished();
    void on_txt_marktext_returnPressed();
    void on_cmb_font_currentIndexChanged(const QString& name);
    void on_txt_fontheight_valueChanged(double value);
    void on_txt_diameter_valueChanged(double value);
    void on_txt_spacing_valueChanged(double value);
    void on_txt_widthscale_valueChanged(double value);
    void on_cmb_orient_currentIndexChanged(int index);
    void on_cmb_fxdpoint_currentIndexChanged(int index);
    void on_txt_angle_valueChanged(double value);
    void on_txt_x_valueChanged(double value);
    void on_txt_y_valueChanged(double value);

    // Counter and special characters.
    void on_btn_counter_clicked();
    void on_btn_SP_charAdd_clicked();
    void on_spinBox_Counter_No_of_digits_valueChanged(int value);
    void on_spinBox_Counter_Increment_valueChanged(int value);
    void on_spinBox_Counter_Start_Value_valueChanged(int value);
    void on_txt_stopvalue_valueChanged(int value);
    void on_txt_resetvalue_valueChanged(int value);
    void on_time_reset_timeChanged(const QTime& time);
    void on_cmb_orient_2_currentIndexChanged(int index);

    // QR Code and Data Matrix.
    void on_cmb_size_currentIndexChanged(const QString& caption);
    void on_bool_square_valueChanged(int value);
    void on_cmb_qrsize_currentIndexChanged(int index);
    void on_cmb_qrerror_currentIndexChanged(int index);
    void on_bool_dotspace_valueChanged(int value);
    void on_txt_dotspacing_valueChanged(double value);
    void on_txt_barheight_valueChanged(double value);

signals:
    void ShowBlockProperties(int index);

private:
    void buildFontList();
    void readUnicodeRanges();
    void setUnits();
    void loadControls();
    // Loads the block's font (or the named one of a type) into the reader of
    // its type; false when it could not be read (the notice line says so).
    bool loadBlockFont();
    bool loadFont(const QString& fontFile, int fontType);
    // The block's record as it stands: what an edit starts from.
    mtp current() const { return mtpFromBlock(currentblock.data()); }
    // Asks the block's editor for the edit from the record shown to this
    // one; the record shown follows the block afterwards.
    void sendEdit(const mtp& after);
    template <typename Field, typename Value>
    void editField(Field mtp::*field, const Value& value)
    {
        mtp edit = current();
        edit.*field = value;
        sendEdit(edit);
    }
    // Sends the text of the text field (filtered against the font) with the
    // edit; with force, the edit goes out even when the text is unchanged
    // (a new font).
    void applyText(bool force);
    void applyText(bool force, mtp edit);
    // The text kept for a font type: every character the font can draw,
    // spaces included; the others in dropped.
    QString fontFilteredText(const QString& text, int fontType, QString* dropped);
    bool fontHasGlyph(uint code, int fontType);
    // The ordinal of the script range of the text's first character that
    // the range table knows; otherwise when none.
    int languageNumber(const QString& text, int otherwise) const;
    // The size list for a square-only or any symbol, with the edit's size
    // chosen; a size the list no longer offers becomes "Automatic".
    mtp offerSizes(bool square, mtp edit);
    void showNotice(const QString& text);
    void applyResetType(int type);
    void showResetControls(int type);
    void setStopValueMaximum(int digits);
    void swapDotSpacingControls(int value);
    void showMatrixControls();
    void moveBlock(bool alongX);
    void findBlockIndex();

    Ui::textprop* ui = nullptr;
    mtp record;
    bool ready = false;
    QPointer<textpathitem> currentblock;
    double unitfactor = 1.0;
    QPointer<designobj> design;
    int blockindex = -1;
    MODFontHandler* strokefont = nullptr;
    shmfonthandler* shmfont = nullptr;
    bool fontloaded = false;
    // A ".shm" font offers the counter only when its name holds "Dive".
    bool fontallowscounter = true;
    QVector<UnicodeRange> ranges;
};

#endif
