#ifndef DMATRIXENCODATION_H
#define DMATRIXENCODATION_H

#include <cstdint>
#include <vector>

namespace datamatrix {

enum class Scheme { Ascii, C40, Text, X12, Edifact, Base256 };

// Data codewords of a text before they are fitted into a symbol: everything
// up to the end of the data except what depends on the room left in the
// chosen symbol (the end of an open C40/Text/X12 or EDIFACT run, padding and
// the randomising of Base 256 fields).
struct Encodation
{
    std::vector<std::uint8_t> codewords;
    std::vector<std::pair<int, int>> base256Fields; // [begin, end) of each field, length included
    std::vector<int> edifactUnlatchGroups;          // where an EDIFACT group carrying an unlatch starts
    Scheme endScheme = Scheme::Ascii;
    // The open run at the end of the data.
    int runFirstCodeword = 0;                 // first codeword after its latch
    int runFirstChar = 0;                     // first input byte of the run
    std::vector<std::uint8_t> runValueCounts; // C40/Text/X12 values per input byte
    std::vector<std::uint8_t> pendingValues;  // values not yet packed into codewords
    const std::uint8_t* data = nullptr;       // the input, kept by the caller
    int length = 0;
};

// Encodes bytes with the encodation schemes and the look-ahead test of ECC 200.
Encodation encodeCodewords(const std::uint8_t* data, int length);
// The same into an encodation used before, reusing its room.
void encodeCodewords(const std::uint8_t* data, int length, Encodation& result);

// The scheme the look-ahead test picks for the data from pos on, when the
// encoder is currently in scheme current.
Scheme lookAhead(const std::uint8_t* data, int length, int pos, Scheme current);

// Completes the codewords for a symbol of capacity data codewords: ends the
// open run as the room left allows, pads and randomises. False when they do
// not fit (or could not be read back unambiguously) in that capacity.
bool finishCodewords(const Encodation& encodation, int capacity, std::vector<std::uint8_t>& out);

// ASCII codewords of bytes (digit pairs, upper shift), appended to out.
void appendAscii(const std::uint8_t* data, int from, int to, std::vector<std::uint8_t>& out);

}

#endif
