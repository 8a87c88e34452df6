// Slots of the window whose work joins with the design files, the machine
// link and the property panels; they are connected already.

#include "ruvarurovurorurud.h"

// Design files.
bool RuvarUrovUrorurud::maySetAsideDesign() { return true; }
bool RuvarUrovUrorurud::savecurrentdesign() { return false; }
void RuvarUrovUrorurud::on_actionOpen_Design_triggered() {}
void RuvarUrovUrorurud::on_actionSave_Design_triggered() {}
void RuvarUrovUrorurud::cleanchanged(bool) {}
void RuvarUrovUrorurud::on_actionQuit_triggered() { close(); }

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

// Sync, mark and simulate.
void RuvarUrovUrorurud::on_actionSync_triggered() {}
void RuvarUrovUrorurud::on_actionMark_Design_triggered() {}
void RuvarUrovUrorurud::on_actionSimulate_Design_triggered() {}
void RuvarUrovUrorurud::showmarkinginprogress() {}
void RuvarUrovUrorurud::DisplayProgress(int, bool, QString) {}
void RuvarUrovUrorurud::FaultDetected(bool) {}
void RuvarUrovUrorurud::MarkingStatus(bool) {}
void RuvarUrovUrorurud::DesignSentSuccessful() {}
