/*
 * Holds the mechanical figures of one axis as plain values. The constructor copies them from the
 * machine preferences, so a later change to the preferences does not reach an axis that already
 * exists. The setters store what they are given unchecked, and setting the pulley diameter or the
 * distance per revolution leaves the other as it was. ComputeDistPerRev is the step that brings
 * the stored distance back in line with the diameter.
 */
#include "machineaxis.h"

#include "globals.h"
#include "standardmach.h"

namespace {
constexpr double Pi = 3.141592653589793;
}

machineaxis::machineaxis(QObject* parent)
    : QObject(parent)
{
    // Read the machine preferences at creation; a fresh default object stands
    // in before start-up has made the global one.
    standardmach fallback;
    // The fallback lives on the stack, so this pointer must not outlive the constructor; the lines
    // below copy plain values out of it.
    const standardmach* prefs = gMachPref ? gMachPref : &fallback;
    stepsPerRevolution = prefs->steps;
    reductionRatio = prefs->redratio;
    // Circumference is Pi times diameter, so a preference of 31.416 per revolution gives a pulley
    // of about 10.
    pulleyDiameter = prefs->distperrev / Pi;
    distancePerRevolution = prefs->distperrev;
    maxSize = prefs->maxsize;
    backlash = prefs->maxback;
    reverseDirection = prefs->direction;
}

machineaxis::~machineaxis() = default;

machineaxis::axisroles machineaxis::RoleofAxis() { return role; }
void machineaxis::SetRoleofAxis(machineaxis::axisroles value) { role = value; }
double machineaxis::StepsperRevolution() { return stepsPerRevolution; }
void machineaxis::SetSteps(double value) { stepsPerRevolution = value; }
double machineaxis::ReductionRatio() { return reductionRatio; }
void machineaxis::SetReductionRatio(double value) { reductionRatio = value; }
double machineaxis::PulleyDia() { return pulleyDiameter; }
void machineaxis::SetPulleyDiameter(double value) { pulleyDiameter = value; }
double machineaxis::DistPerRev() { return distancePerRevolution; }
void machineaxis::SetDistPerRev(double value) { distancePerRevolution = value; }
double machineaxis::MaxSize() { return maxSize; }
void machineaxis::SetMaxSize(double value) { maxSize = value; }
double machineaxis::Backlash() { return backlash; }
void machineaxis::SetBacklash(double value) { backlash = value; }
bool machineaxis::ReverseDirection() { return reverseDirection; }
void machineaxis::SetReverseDirection(bool value) { reverseDirection = value; }
// Converts its argument alone; the diameter and distance stored in the axis are neither read nor
// changed.
double machineaxis::GIVEDistperrev(double pulleydia) { return Pi * pulleydia; }
double machineaxis::GIVEPulleydia(double distperrev) { return distperrev / Pi; }
void machineaxis::ComputeDistPerRev() { distancePerRevolution = Pi * pulleyDiameter; }
bool machineaxis::IsResetCurPosAsHome() { return resetCurrentPositionAsHome; }
void machineaxis::SetResetCurPosAsHome(bool value) { resetCurrentPositionAsHome = value; }
int machineaxis::SpeedofAxis() { return speed; }
void machineaxis::SetSpeedofAxis(int value) { speed = value; }
