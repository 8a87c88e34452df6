#ifndef COMMONVIEWFUNC_H
#define COMMONVIEWFUNC_H

#include <QObject>
#include <QString>

// Helpers built on the caller's stack for one call. For now it holds the
// identifier of this computer; the design stream and content functions
// join it later.
class commonviewfunc : public QObject
{
    Q_OBJECT
public:
    explicit commonviewfunc(QObject* parent = nullptr);
    ~commonviewfunc() override;

public slots:
    // The hardware address identifying this computer for the device lock,
    // or an empty text (see DeviceIdentifier).
    QString GetDeviceUUID();

    // --- Marking log and barcode-printer job (commonviewfunc_log.cpp,
    // commonviewfunc_printer.cpp) ---
    // Replaces "<CSV folder><name>.csv" by one CSV line per marking of the
    // machine's log bytes (see MarkingLog). False, with the reason in the
    // debug log, when the name is no plain file name, the bytes hold no log
    // or the file cannot be written.
    bool CreateLogfilefrombytes(QByteArray bytes, QString name);
};

#endif
