#ifndef QRSEGMENTS_H
#define QRSEGMENTS_H

#include <cstdint>
#include <vector>

namespace qrcode {

enum class Mode { Numeric, Alphanumeric, Byte, Kanji };

// A run of characters sharing one mode.
struct Segment
{
    Mode mode;
    int begin;
    int count;
};

// Decodes strict UTF-8 (one to three bytes a character: no overlong forms,
// no surrogates, every continuation byte checked, nothing read past length)
// and maps each character: 0..0xFF to that byte value, above to its
// Shift JIS value. False for bad UTF-8, characters beyond U+FFFF or
// characters the Shift JIS table lacks.
bool toCharacters(const unsigned char* data, int length, std::vector<std::uint16_t>& characters);

// Splits characters into mode segments so that the stream is as short as
// it can be at the given version (the count fields widen at versions 10 and
// 27): Kanji for Shift JIS values, and for the rest whichever of numeric,
// alphanumeric and byte costs least, mode switches included.
std::vector<Segment> chooseSegments(const std::vector<std::uint16_t>& characters, int version);

// Bits of the stream for a version (mode indicators, counts and data), or -1
// when a segment is too long for the version's count field.
int streamBits(const std::vector<Segment>& segments, int version);

// The data codewords for a version with room for capacity codewords:
// segments, terminator, filler bits and alternating pad codewords. Empty when
// the stream does not fit.
std::vector<std::uint8_t> makeDataCodewords(const std::vector<Segment>& segments,
                                            const std::vector<std::uint16_t>& characters, int version, int capacity);

}

#endif
