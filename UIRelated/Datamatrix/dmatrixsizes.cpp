#include "dmatrixsizes.h"

namespace datamatrix {

namespace {

// Made at compile time, so a process's first symbol finds it ready.
struct CapacityOrder
{
    int index[SizeCount] = {};
    constexpr CapacityOrder()
    {
        for (int i = 0; i < SizeCount; ++i)
            index[Sizes[i].position] = i;
    }
};

constexpr CapacityOrder Order;

}

const SymbolSize* symbolSizes() { return Sizes; }
int symbolSizeCount() { return SizeCount; }

const SymbolSize* sizeByRequest(int request)
{
    return request >= 1 && request <= SizeCount ? &Sizes[request - 1] : nullptr;
}

const int* sizesInCapacityOrder() { return Order.index; }

}
