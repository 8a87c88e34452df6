/*
 * Gives blocks one QObject base with private data, so derived classes and callers alike go through
 * the slots. Values start from the initialisers beside the fields, which means a new block has
 * marking on, is unlocked and has no type until SetTypeofBlock is called. The getters are not
 * const, so code holding a const block cannot call them, and an override must leave const off as
 * well.
 */
#ifndef BASEBLOCKENTITY_H
#define BASEBLOCKENTITY_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include "commonfunctions.h"

// Common base of every block of a design: what each block has whether it is
// drawn or not. Every getter and setter is a virtual slot so it can be
// invoked by name; setters store without checks or signals.
class baseblockentity : public QObject
{
    Q_OBJECT
public:
    explicit baseblockentity(QObject* parent = nullptr);
    // Virtual, so deleting a block through a pointer to this class also runs the derived
    // destructor.
    ~baseblockentity() override;

public slots:
    virtual void SetEnableMark(bool value);
    virtual bool isMarkEnabled();
    virtual void SetSkipOnce(bool value);
    virtual bool isSkipOnce();
    virtual CommonFunctions::entities TypeofBlock();
    virtual void SetTypeofBlock(CommonFunctions::entities itementity);
    virtual QString NameinList();
    virtual void SetNameinList(QString value);
    virtual void SetSortIndex(int value);
    virtual int SortIndex();
    virtual bool isFirstSelected();
    virtual void SetFirstSelected(bool value);
    virtual int GroupRefNo();
    virtual void SetGroupRefNo(int value);
    virtual int GroupIndex();
    virtual void SetGroupIndex(int value);
    virtual double ZCoordinate();
    virtual void SetZCoordinate(double value);
    virtual bool isLocked();
    virtual void SetLocked(bool value);
    virtual QByteArray BlockPropBytes();
    virtual void SetBlockPropBytes(QByteArray value);
    virtual QByteArray CurveMarkBytes();
    virtual void SetCurveMarkBytes(QByteArray value);
    virtual bool isCircle();
    virtual bool isArc();
    virtual bool isRectangle();
    virtual bool isLine();
    virtual bool isPolyLine();
    virtual bool isCurve();
    virtual bool isEllipse();
    virtual bool isPolygon();
    virtual bool isHatch();
    virtual bool isVector();
    virtual bool isText();
    virtual bool isGraphicItem();
    virtual bool isTimer();
    virtual bool isPoint();
    virtual bool isStartSwitch();
    virtual bool isBitmap();
    virtual bool isBarPrinter();
    virtual bool isGroup();
    virtual bool isScale();
    virtual bool isTable();
    virtual bool isSerialOutput();

private:
    bool markEnabled = true;
    bool skipOnce = false;
    // Read by the type tests, written by SetTypeofBlock alone.
    CommonFunctions::entities blockType = CommonFunctions::Unset;
    int sortIndex = 0;
    int groupRefNo = 0;
    int groupIndex = 0;
    // Has two writers, SetNameinList and SetTypeofBlock, and the last one to run wins.
    QString nameInList;
    bool firstSelected = false;
    bool locked = false;
    double zCoordinate = 0.0;
    // Carried as plain bytes: this class neither looks inside them nor checks their length.
    QByteArray blockPropBytes;
    QByteArray curveMarkBytes;
};

#endif
