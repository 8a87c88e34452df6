// Slots of the window whose work joins with the design files, the machine
// link and the property panels; they are connected already.

#include "ruvarurovurorurud.h"

// Selection dispatch to the property panels.
void RuvarUrovUrorurud::on_noitemselected() {}
void RuvarUrovUrorurud::on_singleitemselected() {}
void RuvarUrovUrorurud::on_multipleitemselected() {}
void RuvarUrovUrorurud::updatevalues(baseblockentity*, bool) {}
void RuvarUrovUrorurud::ShowBlockProperties(int) {}
void RuvarUrovUrorurud::on_actionProperties_triggered() {}

// Connection and machine status.
void RuvarUrovUrorurud::on_actionConnect_Device_triggered() {}
void RuvarUrovUrorurud::on_actionUSBConnect_triggered() {}
void RuvarUrovUrorurud::MachineStatusChanged() {}
void RuvarUrovUrorurud::MachineSettingsRead() {}
void RuvarUrovUrorurud::SendBatreading(QString, QString) {}
void RuvarUrovUrorurud::MachineSetupSentCompleted() {}
void RuvarUrovUrorurud::ConnectionAttemptFail() {}

// Reading back from the machine.
void RuvarUrovUrorurud::DesignBytesRecieved(QByteArray) {}
void RuvarUrovUrorurud::LogBytesRecieved(QByteArray) {}
void RuvarUrovUrorurud::DesignNameReceived(QByteArray) {}
void RuvarUrovUrorurud::CounterBytesReceived(QByteArray) {}
void RuvarUrovUrorurud::refreshalltextblocks() {}
