/*
 * Holds public fields that a fresh object presets from the initializers below. They are read and
 * assigned directly and no signal is declared for a change, so a new value is seen only when the
 * field is read again.
 */
#ifndef STANDARDMACH_H
#define STANDARDMACH_H

#include <QObject>
#include <QString>

// The machine preferences: the default machine file and the values a new
// axis starts from, with network and serial-port settings kept for the file.
class standardmach : public QObject
{
    Q_OBJECT
public:
    explicit standardmach(QObject* parent = nullptr);
    ~standardmach() override;

    QString name = QStringLiteral("Mach Preferences");
    QString defaultmachine = QStringLiteral("Quendaric_Machine.sem");
    int logperiod = 1;
    bool generatelog = false;
    double pulleydia = 12.0;
    double distperrev = 40.0;
    double maxsize = 100.0;
    bool revmarkorder = true;
    bool savebeforemarking = true;
    double steps = 1600.0;
    double redratio = 1.0;
    double maxback = 0.0;
    bool direction = false;
    bool ipstart = false;
    // Addresses are kept as dotted text. This one and defaultipstart begin equal but are separate
    // fields, so changing one leaves the other as it was.
    QString ipaddress = QStringLiteral("192.168.1.60");
    QString mask = QStringLiteral("255.255.255.0");
    QString gateway = QStringLiteral("192.168.1.1");
    int port = 9090;
    QString defaultipstart = QStringLiteral("192.168.1.60");
    bool serialpresent = true;
    // Line settings are text, numbers included, so "9600" has to be converted before calculating
    // with it. The 485 set below starts from the same values.
    QString baud232 = QStringLiteral("9600");
    QString data232 = QStringLiteral("8");
    QString stop232 = QStringLiteral("1");
    QString parity232 = QStringLiteral("None");
    QString flow232 = QStringLiteral("None");
    int role232 = 0;
    int Mode232 = 0;
    QString baud485 = QStringLiteral("9600");
    QString data485 = QStringLiteral("8");
    QString stop485 = QStringLiteral("1");
    QString parity485 = QStringLiteral("None");
    QString flow485 = QStringLiteral("None");
    int role485 = 0;
    int Mode485 = 0;
    bool inputpresent = true;
};

#endif
