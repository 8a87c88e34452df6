#ifndef MTP_H
#define MTP_H

#include <QMetaType>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QTime>

class textpathitem;

// A text block's properties, field by field: the text panel asks the editor
// for an edit with the record before it and the record the user made, and
// the undo command writes one or the other back.
struct mtp
{
    QString markingstring;
    QString commandstring;
    int fonttype = 0;
    QString fontfile;
    double spacing = 0.0;
    double fontheight = 0.0;
    bool fliptext = false;
    bool textoncircle = false;
    double circlediameter = 0.0;
    QPainterPath basepath;
    double percentage = 0.0;
    bool autospacing = false;
    bool constwidth = false;
    double widthscale = 0.0;
    QPointF insertionpoint;
    QPointF centerpoint;
    double length = 0.0;
    double angle = 0.0;
    bool dotmarking = false;
    double originalheight = 0.0;
    double originalwidth = 0.0;
    int sizeofmatrix = 0;
    QString matrixsizedescription;
    bool matrixsquare = false;
    int qrsizecode = 0;
    int qrerrorcode = 0;
    double dotspacing = 0.0;
    QString qrsizedescription;
    QString qrerrordescription;
    bool autoaligncircular = false;
    double autoalignangle = 0.0;
    int forcecode = 0;
    bool fixedcenter = false;
    QString scanprefix;
    QString scansuffix;
    int startchar = 0;
    int charlength = 0;
    int selectcondition = 0;
    int matchstart = 0;
    int matchlen = 0;
    QString matchstring;
    bool populated = false;
    QString scancommandstring;
    int csvcolumnno = 0;
    // The counter as the panel edits it.
    int digits = 0;
    bool maxdigits = false;
    int increment = 0;
    int currentvalue = 0;
    int startvalue = 0;
    int stopvalue = 0;
    int typeofreset = 0;
    QTime resettime;
    int resetjulianday = 0;
    // The script range of the text's first character.
    int languagenumber = 0;
};

Q_DECLARE_METATYPE(mtp)

// The record of the block as it stands now, field by field.
mtp mtpFromBlock(textpathitem* block);
// Writes every field of the record into the block; its outline stays.
void mtpToBlock(const mtp& record, textpathitem* block);
// Field by field.
bool operator==(const mtp& a, const mtp& b);
bool operator!=(const mtp& a, const mtp& b);

// Lets the record travel through queued connections and connections made
// from signature texts ("UpdateTextItem(mtp,textpathitem*)"). Safe to call
// more than once; every text block calls it when made.
void registerMtpMetaType();

#endif
