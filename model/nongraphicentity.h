#ifndef NONGRAPHICENTITY_H
#define NONGRAPHICENTITY_H

#include "baseblockentity.h"

// A block the machine executes in the marking order without drawing
// anything: timer, pause for the start switch, barcode printer, serial output.
class nongraphicentity : public baseblockentity
{
    Q_OBJECT
public:
    explicit nongraphicentity(QObject* parent = nullptr);
    ~nongraphicentity() override;

public slots:
    int TimerInterval();
    void SetTimerInterval(int value);
    QString PRNFileName();
    void SetPRNFileName(QString value);
    QString BarCombination();
    void SetBarCombination(QString value);
    QString PrinterLocation();
    void SetPrinterLocation(QString value);
    QString SerialCommandString();
    void SetSerialCommandString(QString value);

private:
    int timerInterval = 100;
    QString prnFileName;
    QString barCombination;
    QString printerLocation = QStringLiteral("LPT1");
    QString serialCommandString;
};

#endif
