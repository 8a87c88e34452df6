// Feeds the machine's reply parser arbitrary bytes in arbitrary chunks: the
// first byte of each chunk gives its length (1-64), the rest of the input
// is cut accordingly. Nothing may crash, read out of bounds, hang or grow
// past the parser's cap, and a completed design is exactly its total.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QtGlobal>

#include "fuzzsupport.h"
#include "replyparser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The parser explains what it drops in the debug log; here that is noise.
    fuzzsupport::silenceLog();
    ReplyParser parser;
    QVector<ReplyParser::Event> events;
    size_t at = 0;
    while (at < size) {
        const size_t length = std::min<size_t>(size - at - 1, size_t(data[at] % 64) + 1);
        parser.feed(reinterpret_cast<const char*>(data + at + 1), int(length), events);
        at += length + 1;
        if (parser.buffered() > ReplyParser::MaxBuffered)
            std::abort();
        for (const ReplyParser::Event& event : events) {
            if (event.kind == ReplyParser::Kind::DesignComplete && event.payload.size() != event.number)
                std::abort();
            if (event.kind == ReplyParser::Kind::DesignComplete && event.number < ReplyParser::DesignHeaderSize)
                std::abort();
        }
        events.clear();
        // Now and then the link drops, as the port would reset the parser.
        if (at < size && data[at] == 0xFF)
            parser.reset();
    }
    return 0;
}
