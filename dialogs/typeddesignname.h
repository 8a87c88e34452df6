#ifndef TYPEDDESIGNNAME_H
#define TYPEDDESIGNNAME_H

#include <QString>

// The one check for a design name the user typed (Save As, Duplicate,
// Rename): the text is trimmed and cut to 40 characters, or 20 when one of
// them lies above U+00FF; it must then be a safe file name and not
// "Untitled", the name new designs carry.
struct TypedDesignName
{
    enum Status { Accepted, Cancelled, Refused };

    Status status = Cancelled;
    QString name;   // the accepted name
    QString reason; // why it was refused, translated, for a message

    static TypedDesignName check(const QString& typed);
};

#endif
