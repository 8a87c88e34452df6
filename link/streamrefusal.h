#ifndef STREAMREFUSAL_H
#define STREAMREFUSAL_H

#include <QString>

// Why writing or reading the design byte stream was refused, in words for
// the user. It keeps the first reason since clear(): later ones are
// consequences of it. A writer and a reader made for the same caller share
// one, so the caller has one place to ask why its last run failed.
class StreamRefusal
{
public:
    // Empty when nothing was refused.
    QString reason() const { return text; }
    // Keeps reason when there is none yet, logging it; false, so that a
    // refusing function can end with "return refuse(...)".
    bool refuse(const QString& reason);
    // Puts a different reason in place, as when a block's number is set in
    // front of it or an earlier one is restored.
    void setReason(const QString& reason) { text = reason; }
    void clear() { text.clear(); }

private:
    QString text;
};

#endif
