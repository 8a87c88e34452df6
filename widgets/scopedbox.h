#ifndef SCOPEDBOX_H
#define SCOPEDBOX_H

#include <QPointer>

// Owns a box shown with exec() for the length of a scope. The box may also
// have a parent: if the parent goes while the box is open (the window is
// closed, the manager is answered and torn down), the box goes with it and
// this pointer turns null instead of pointing at freed memory. Whatever is
// left at the end of the scope is deleted once.
template <class Box>
class ScopedBox
{
public:
    explicit ScopedBox(Box* box)
        : box(box)
    {
    }
    ~ScopedBox() { delete box.data(); }
    ScopedBox(const ScopedBox&) = delete;
    ScopedBox& operator=(const ScopedBox&) = delete;

    Box* operator->() const { return box.data(); }
    Box* get() const { return box.data(); }
    explicit operator bool() const { return !box.isNull(); }

private:
    QPointer<Box> box;
};

#endif
