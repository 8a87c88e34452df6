#include "streamrefusal.h"

#include <QDebug>

bool StreamRefusal::refuse(const QString& reason)
{
    if (text.isEmpty()) {
        text = reason;
        qDebug().noquote() << "Design stream refused:" << reason;
    }
    return false;
}
