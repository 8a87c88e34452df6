/*
 * Records a refusal's first reason and logs it once, dropping later ones.
 */
#include "streamrefusal.h"

#include <QDebug>

#include "linklog.h"

bool StreamRefusal::refuse(const QString& reason)
{
    if (text.isEmpty()) {
        text = reason;
        qCDebug(lcLink).noquote() << "Design stream refused:" << reason;
    }
    return false;
}
