/*
 * Turns typed text into an accepted, cancelled or refused result. Trimming and cutting come first,
 * so the name checks see exactly the text that is returned.
 */
#include "typeddesignname.h"

#include <QCoreApplication>

#include "safefilename.h"

namespace {
constexpr int LongestName = 40;
constexpr int LongestWideName = 20;

QString tr(const char* text) { return QCoreApplication::translate("TypedDesignName", text); }
}

TypedDesignName TypedDesignName::check(const QString& typed)
{
    TypedDesignName result;
    QString name = typed.trimmed();
    // Blank input keeps the default Cancelled status and carries no reason.
    if (name.isEmpty())
        return result;
    bool wide = false;
    for (const QChar c : qAsConst(name))
        wide = wide || c.unicode() > 0xFF;
    name.truncate(wide ? LongestWideName : LongestName);
    // The cut counts UTF-16 units and can split a surrogate pair; a leading half left at the end
    // is dropped, leaving 19 of 20.
    if (!name.isEmpty() && QChar(name.back()).isHighSurrogate())
        name.chop(1);
    // The cut may leave a blank at the end, so the name is trimmed again.
    name = name.trimmed();
    if (name.compare(QLatin1String("Untitled"), Qt::CaseInsensitive) == 0) {
        result.status = Refused;
        result.reason = tr("\"Untitled\" is the name of new designs. Please choose another name.");
        return result;
    }
    if (!isSafeFileName(name)) {
        result.status = Refused;
        result.reason = tr("A design name cannot hold / \\ : * ? \" < > | or control characters, start with "
                           "a dot, or be a device name such as CON or COM1.");
        return result;
    }
    result.status = Accepted;
    result.name = name;
    return result;
}
