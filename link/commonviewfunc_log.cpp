#include "commonviewfunc.h"

#include <QDebug>

#include "globals.h"
#include "linklog.h"
#include "markinglog.h"
#include "safefilename.h"

bool commonviewfunc::CreateLogfilefrombytes(QByteArray bytes, QString name, QString* reason)
{
    // The name is a design name, which may come from the machine: it must
    // not reach outside the CSV folder.
    if (!isSafeFileName(name)) {
        qCDebug(lcLink).noquote() << "Marking log not written: the name" << name << "is not a plain file name";
        if (reason)
            *reason = QStringLiteral("the name is not a plain file name");
        return false;
    }
    return MarkingLog::writeFile(gCSVFolder + name + QStringLiteral(".csv"), bytes, reason);
}
