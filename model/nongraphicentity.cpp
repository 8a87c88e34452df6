/*
 * Stores the settings of all its block kinds side by side, through plain getter and setter pairs.
 * A setter keeps the value as given and emits no signal, so code that shows a setting has to read
 * it again. Settings that were not set keep the header's defaults, such as 100 for the interval.
 */
#include "nongraphicentity.h"

nongraphicentity::nongraphicentity(QObject* parent)
    : baseblockentity(parent)
{
}

nongraphicentity::~nongraphicentity() = default;

int nongraphicentity::TimerInterval() { return timerInterval; }
void nongraphicentity::SetTimerInterval(int value) { timerInterval = value; }
QString nongraphicentity::PRNFileName() { return prnFileName; }
void nongraphicentity::SetPRNFileName(QString value) { prnFileName = value; }
QString nongraphicentity::BarCombination() { return barCombination; }
void nongraphicentity::SetBarCombination(QString value) { barCombination = value; }
QString nongraphicentity::PrinterLocation() { return printerLocation; }
void nongraphicentity::SetPrinterLocation(QString value) { printerLocation = value; }
QString nongraphicentity::SerialCommandString() { return serialCommandString; }
void nongraphicentity::SetSerialCommandString(QString value) { serialCommandString = value; }
