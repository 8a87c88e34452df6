/*
 * Keeps its values as public fields, preset by their initializers and changed by direct
 * assignment, with no signal to announce a change.
 */
#ifndef STANDARDDESIGN_H
#define STANDARDDESIGN_H

#include <QObject>
#include <QString>

// The design preferences: the values a new design starts from.
class standarddesign : public QObject
{
    Q_OBJECT
public:
    explicit standarddesign(QObject* parent = nullptr);
    ~standarddesign() override;

    QString name = QStringLiteral("Design Preferences");
    int ondelay = 6;
    int offdelay = 6;
    int markspeed = 80;
    int movespeed = 90;
    int stylustype = 1;
    int dotrepeat = 1;
    double dotdistance = 0.5;
    int markrepeat = 1;
    double originx = 0.0;
    double originy = 0.0;
    double originz = 0.0;
    double originr = 0.0;
    int resetorigin = 250;
    double jobdiameter = 30.0;
    // Each flag is independent of the password after it: assigning the text doesn't switch the
    // flag on.
    bool designprotect = false;
    QString designpassword;
    bool opendesignprotect = false;
    QString opendesignpassword;
};

#endif
