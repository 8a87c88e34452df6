#ifndef MACHINEAXIS_H
#define MACHINEAXIS_H

#include <QObject>

// One axis of the machine. A new axis takes its mechanics from the machine
// preferences; role, reset-as-home flag and speed it sets itself.
class machineaxis : public QObject
{
    Q_OBJECT
public:
    // A fixed underlying type: any role number read from a machine file stays
    // a valid value (roles outside 1-5 belong to no orientation).
    enum axisroles : int { XAxis = 1, YAxis = 2, ThirdAxis = 3, FourthAxis = 4, FifthAxis = 5 };
    Q_ENUM(axisroles)

    explicit machineaxis(QObject* parent = nullptr);
    ~machineaxis() override;

public slots:
    machineaxis::axisroles RoleofAxis();
    void SetRoleofAxis(machineaxis::axisroles value);
    double StepsperRevolution();
    void SetSteps(double value);
    double ReductionRatio();
    void SetReductionRatio(double value);
    double PulleyDia();
    void SetPulleyDiameter(double value);
    double DistPerRev();
    void SetDistPerRev(double value);
    double MaxSize();
    void SetMaxSize(double value);
    double Backlash();
    void SetBacklash(double value);
    bool ReverseDirection();
    void SetReverseDirection(bool value);
    double GIVEDistperrev(double pulleydia);
    double GIVEPulleydia(double distperrev);
    void ComputeDistPerRev();
    bool IsResetCurPosAsHome();
    void SetResetCurPosAsHome(bool value);
    int SpeedofAxis();
    void SetSpeedofAxis(int value);

private:
    axisroles role = XAxis;
    double stepsPerRevolution = 0.0;
    double reductionRatio = 0.0;
    double pulleyDiameter = 0.0;
    double distancePerRevolution = 0.0;
    double maxSize = 0.0;
    double backlash = 0.0;
    bool reverseDirection = false;
    bool resetCurrentPositionAsHome = false;
    int speed = 65;
};

#endif
