#ifndef DMATRIXPLACEMENT_H
#define DMATRIXPLACEMENT_H

#include <cstdint>
#include <vector>

namespace datamatrix {

// Places codewords into the mapping matrix of rows x columns modules (the
// data areas of all regions side by side, borders left out) in the ECC 200
// diagonal order with its four corner cases. Returns one byte per module,
// 1 dark and 0 light, row by row from the top.
std::vector<std::uint8_t> placeCodewords(const std::vector<std::uint8_t>& codewords, int rows, int columns);

// Where each module of the mapping matrix comes from, the same for every
// symbol of a size: 8 * codeword + bit (bit 0 the most significant), or one
// of the two marks for a module no codeword covers. Empty for a matrix under
// 6 x 6 or over 200 x 200.
constexpr std::uint16_t PlacedLight = 0xFFFF;
constexpr std::uint16_t PlacedDark = 0xFFFE;
std::vector<std::uint16_t> placementSources(int rows, int columns);

namespace detail {
class Placement
{
public:
    // Fills the rowCount x columnCount entries of sources.
    constexpr Placement(int rowCount, int columnCount, std::uint16_t* sources)
        : rows(rowCount)
        , columns(columnCount)
        , modules(sources)
    {
    }

    constexpr void run()
    {
        for (int i = 0; i < rows * columns; ++i)
            modules[i] = PlacedLight;
        int next = 0; // index of the next codeword
        int row = 4;
        int col = 0;
        do {
            if (row == rows && col == 0)
                cornerOne(next++);
            if (row == rows - 2 && col == 0 && columns % 4 != 0)
                cornerTwo(next++);
            if (row == rows - 2 && col == 0 && columns % 8 == 4)
                cornerThree(next++);
            if (row == rows + 4 && col == 2 && columns % 8 == 0)
                cornerFour(next++);
            // Sweep up and to the right...
            do {
                if (row < rows && col >= 0 && !taken(row, col))
                    utah(row, col, next++);
                row -= 2;
                col += 2;
            } while (row >= 0 && col < columns);
            row += 1;
            col += 3;
            // ...then down and to the left.
            do {
                if (row >= 0 && col < columns && !taken(row, col))
                    utah(row, col, next++);
                row += 2;
                col -= 2;
            } while (row < rows && col >= 0);
            row += 3;
            col += 1;
        } while (row < rows || col < columns);
        // A corner the sweep leaves untouched gets a fixed pattern.
        if (!taken(rows - 1, columns - 1)) {
            modules[index(rows - 1, columns - 1)] = PlacedDark;
            modules[index(rows - 2, columns - 2)] = PlacedDark;
        }
    }

private:
    constexpr std::size_t index(int row, int col) const
    {
        return std::size_t(row) * std::size_t(columns) + std::size_t(col);
    }
    constexpr bool taken(int row, int col) const { return modules[index(row, col)] != PlacedLight; }

    // Bit 1 is the most significant bit of the codeword, bit 8 the least.
    // Kept out of line: one copy of the wrapping rules instead of one per
    // module of every pattern keeps the placement small, which is most of
    // what a process's first symbol of a larger size pays for it (the
    // small sizes are placed at compile time).
    __attribute__((noinline)) constexpr void module(int row, int col, int word, int bit)
    {
        if (row < 0) {
            row += rows;
            col += 4 - ((rows + 4) % 8);
        }
        if (col < 0) {
            col += columns;
            row += 4 - ((columns + 4) % 8);
        }
        if (row < 0 || row >= rows || col < 0 || col >= columns)
            return; // cannot happen for the sizes offered; keeps a bad size harmless
        modules[index(row, col)] = std::uint16_t(8 * word + bit - 1);
    }

    constexpr void utah(int row, int col, int word)
    {
        module(row - 2, col - 2, word, 1);
        module(row - 2, col - 1, word, 2);
        module(row - 1, col - 2, word, 3);
        module(row - 1, col - 1, word, 4);
        module(row - 1, col, word, 5);
        module(row, col - 2, word, 6);
        module(row, col - 1, word, 7);
        module(row, col, word, 8);
    }

    constexpr void cornerOne(int word)
    {
        module(rows - 1, 0, word, 1);
        module(rows - 1, 1, word, 2);
        module(rows - 1, 2, word, 3);
        module(0, columns - 2, word, 4);
        module(0, columns - 1, word, 5);
        module(1, columns - 1, word, 6);
        module(2, columns - 1, word, 7);
        module(3, columns - 1, word, 8);
    }

    constexpr void cornerTwo(int word)
    {
        module(rows - 3, 0, word, 1);
        module(rows - 2, 0, word, 2);
        module(rows - 1, 0, word, 3);
        module(0, columns - 4, word, 4);
        module(0, columns - 3, word, 5);
        module(0, columns - 2, word, 6);
        module(0, columns - 1, word, 7);
        module(1, columns - 1, word, 8);
    }

    constexpr void cornerThree(int word)
    {
        module(rows - 3, 0, word, 1);
        module(rows - 2, 0, word, 2);
        module(rows - 1, 0, word, 3);
        module(0, columns - 2, word, 4);
        module(0, columns - 1, word, 5);
        module(1, columns - 1, word, 6);
        module(2, columns - 1, word, 7);
        module(3, columns - 1, word, 8);
    }

    constexpr void cornerFour(int word)
    {
        module(rows - 1, 0, word, 1);
        module(rows - 1, columns - 1, word, 2);
        module(0, columns - 3, word, 3);
        module(0, columns - 2, word, 4);
        module(0, columns - 1, word, 5);
        module(1, columns - 3, word, 6);
        module(1, columns - 2, word, 7);
        module(1, columns - 1, word, 8);
    }

    int rows;
    int columns;
    std::uint16_t* modules;
};
}

// placementSources into sources (rows * columns entries), also at compile
// time; rows and columns from 6 to 200.
constexpr void placeSources(int rows, int columns, std::uint16_t* sources)
{
    detail::Placement(rows, columns, sources).run();
}

}

#endif
