#ifndef DXFSHAPESTORE_H
#define DXFSHAPESTORE_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A drawing's shapes while it is read: for each, a small header and its
// numbers, one after the other in blocks of a fixed size. A large drawing's
// shapes are never copied to a larger array as they come, and each block is
// given back as soon as the path has been drawn from it, so the shapes and
// the finished path are not held whole side by side. One shape always lies
// in one block.
class DxfShapeStore
{
public:
    // Slots per block (512 kB); a header or a number takes one.
    static constexpr size_t BlockSlots = 64 * 1024;

    struct Header
    {
        unsigned char kind;
        bool closed;
        unsigned char degree;
        std::uint32_t count; // numbers that follow (points take two)
    };

    // Opens a shape; append() adds numbers to it until it is finished or
    // dropped. Opening another shape drops one still open.
    void open();
    void append(double value);
    // The numbers of the open shape.
    size_t openCount() const;
    const double* openValues() const;
    // Keeps the open shape with its header (count set here) or forgets it.
    void finish(Header header);
    void dropOpen();
    bool isOpen() const { return m_isOpen; }
    void clear();

    // Walks the kept shapes in order. One that gives the blocks back frees
    // each block once past it (the store is then empty).
    class Reader
    {
    public:
        Reader(DxfShapeStore& store, bool giveBack)
            : m_store(store)
            , m_giveBack(giveBack)
        {
        }
        ~Reader();
        // The next shape; false after the last.
        bool next(Header* header, const double** values);

    private:
        DxfShapeStore& m_store;
        bool m_giveBack;
        size_t m_block = 0;
        size_t m_offset = 0;
    };

private:
    struct Block
    {
        std::unique_ptr<double[]> numbers;
        size_t capacity = 0;
        size_t used = 0;
    };
    void addBlock(size_t capacity);

    std::vector<Block> m_blocks;
    size_t m_openStart = 0; // the open shape's header slot in the last block
    bool m_isOpen = false;
};

#endif
