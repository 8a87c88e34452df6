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
// QR Code and Data Matrix symbols. Each edit is written into the block and
// then announced with UpdateTextItem(record of the block before the edit,
// block), from which the view records one undo step. Prev./Next ask the main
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
    // The record the next edit is sent with.
    const mtp& preEditRecord() const { return record; }

public slots:
    void populatevalues(textpathitem* block, designobj* design);
    // The panel leaves its block alone from now on (it is being closed).
    void forgetblock();
    void refreshvalues();
    void Updatecurtextitem();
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
    void UpdateTextItem(mtp before, textpathitem* block);
    void ShowBlockProperties(int index);

private:
    void buildFontList();
    void readUnicodeRanges();
    void setUnits();
    void loadControls();
    // Loads the block's font into the reader of its type; false when it
    // could not be read (the notice line says so).
    bool loadBlockFont();
    // Stores the text of the text field (filtered against the font) and
    // sends the update; with force, the update goes out even when the text
    // is unchanged (a new font).
    void applyText(bool force);
    // The text kept for the block's font: every character the font can
    // draw, spaces included; the others in dropped.
    QString fontFilteredText(const QString& text, QString* dropped);
    bool fontHasGlyph(uint code);
    void setLanguageNumber(const QString& text);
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
