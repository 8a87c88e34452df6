#ifndef LINEPACING_H
#define LINEPACING_H

#include <QtGlobal>

// The arithmetic of pacing bytes on a serial line, on times handed in (the
// sender reads them from the monotonic clock; tests hand in their own).
//
// A byte's write may return the moment the port took the byte, so the byte
// may still be on the line until one byte time after the return. The quiet
// pause is counted from there: the next byte may be written at
// return + byte time + pause, never earlier. Each byte's allowance is
// counted from that byte's own return, so a stall (a late wake-up, a write
// held by the kernel) only delays what follows and is never caught up.
class LinePacing
{
public:
    LinePacing() = default;
    LinePacing(qint64 byteNs, qint64 pauseNs) { setPacing(byteNs, pauseNs); }

    void setPacing(qint64 byteNs, qint64 pauseNs)
    {
        byteTime = qMax<qint64>(0, byteNs);
        pause = qMax<qint64>(0, pauseNs);
    }

    // How one byte's write stood to the byte before it, in nanoseconds
    // (none for the first byte after the pacing began): the line's silence at worst, from the
    // end of the last byte's time on the line (its write's return plus one
    // byte time) to this write's start; from the last write's return to
    // this one's start; from the last write's start to this one's.
    struct Written
    {
        qint64 nextAllowed = 0; // when the byte after this one may be written
        bool afterByte = false; // there was a byte before, and the three below hold
        qint64 silence = -1;
        qint64 gap = -1;
        qint64 spacing = -1;
    };

    // One byte's write began at started and returned at returned.
    Written written(qint64 started, qint64 returned)
    {
        Written seen;
        if (haveLast) {
            seen.afterByte = true;
            seen.silence = started - lastLineFree;
            seen.gap = started - lastReturned;
            seen.spacing = started - lastStarted;
        }
        haveLast = true;
        lastStarted = started;
        lastReturned = returned;
        lastLineFree = returned + byteTime;
        allowed = lastLineFree + pause;
        seen.nextAllowed = allowed;
        return seen;
    }

    // When the next byte may be written (0: no byte yet).
    qint64 nextAllowed() const { return allowed; }

private:
    qint64 byteTime = 0;
    qint64 pause = 0;
    bool haveLast = false;
    qint64 lastStarted = 0;
    qint64 lastReturned = 0;
    qint64 lastLineFree = 0;
    qint64 allowed = 0;
};

#endif
