#include "dxfshapestore.h"

#include <algorithm>
#include <cstring>

static_assert(sizeof(DxfShapeStore::Header) <= sizeof(double), "a header takes one slot");

void DxfShapeStore::addBlock(size_t capacity)
{
    Block block;
    // Not value-initialised: numbers never used take no memory.
    block.numbers.reset(new double[capacity]);
    block.capacity = capacity;
    m_blocks.push_back(std::move(block));
}

void DxfShapeStore::open()
{
    dropOpen();
    m_isOpen = true;
    m_openStart = m_blocks.empty() ? 0 : m_blocks.back().used;
    // The header's slot, written when the shape is finished.
    append(0.0);
}

void DxfShapeStore::append(double value)
{
    if (!m_isOpen)
        return;
    if (m_blocks.empty() || m_blocks.back().used == m_blocks.back().capacity) {
        // The open shape moves to a fresh block, a larger one for a shape
        // that would not fit a block of its own.
        const size_t moved = m_blocks.empty() ? 0 : m_blocks.back().used - m_openStart;
        addBlock(std::max(BlockSlots, 2 * (moved + 1)));
        if (moved > 0) {
            Block& previous = m_blocks[m_blocks.size() - 2];
            std::memcpy(m_blocks.back().numbers.get(), previous.numbers.get() + m_openStart, moved * sizeof(double));
            previous.used = m_openStart;
            m_blocks.back().used = moved;
        }
        m_openStart = 0;
    }
    Block& block = m_blocks.back();
    block.numbers[block.used++] = value;
}

size_t DxfShapeStore::openCount() const { return m_isOpen ? m_blocks.back().used - m_openStart - 1 : 0; }

const double* DxfShapeStore::openValues() const
{
    return m_isOpen ? m_blocks.back().numbers.get() + m_openStart + 1 : nullptr;
}

void DxfShapeStore::finish(Header header)
{
    if (!m_isOpen)
        return;
    header.count = std::uint32_t(openCount());
    std::memcpy(m_blocks.back().numbers.get() + m_openStart, &header, sizeof header);
    m_isOpen = false;
}

void DxfShapeStore::dropOpen()
{
    if (m_isOpen)
        m_blocks.back().used = m_openStart;
    m_isOpen = false;
}

void DxfShapeStore::clear()
{
    m_blocks = std::vector<Block>();
    m_openStart = 0;
    m_isOpen = false;
}

DxfShapeStore::Reader::~Reader()
{
    if (m_giveBack)
        m_store.clear();
}

bool DxfShapeStore::Reader::next(Header* header, const double** values)
{
    std::vector<Block>& blocks = m_store.m_blocks;
    // Past a block's last shape the next block begins (a shape still open
    // is no shape yet).
    for (;;) {
        if (m_block == blocks.size())
            return false;
        const Block& block = blocks[m_block];
        const bool lastBlock = m_block + 1 == blocks.size();
        const size_t end = lastBlock && m_store.m_isOpen ? m_store.m_openStart : block.used;
        if (m_offset < end)
            break;
        if (lastBlock)
            return false;
        if (m_giveBack)
            blocks[m_block].numbers.reset();
        ++m_block;
        m_offset = 0;
    }
    const double* numbers = blocks[m_block].numbers.get() + m_offset;
    std::memcpy(header, numbers, sizeof *header);
    *values = numbers + 1;
    m_offset += 1 + header->count;
    return true;
}
