// libFuzzer target: the stream connections' response parser (status line,
// header fields, chunked and counted bodies) over input cut into pieces.

#include "media/http/HttpResponseParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the piece length, so splits are explored too.
    const size_t piece = size_t(data[0] % 17) + 1;
    HttpResponseParser parser;
    parser.reset(data[0] & 0x80);
    QByteArray body;
    const char* text = reinterpret_cast<const char*>(data + 1);
    size_t left = size - 1;
    while (left > 0 && !parser.isComplete() && !parser.hasFailed()) {
        const size_t n = left < piece ? left : piece;
        size_t used = 0;
        parser.feed(text, n, body, &used);
        if (used > n)
            __builtin_trap();
        text += n;
        left -= n;
        if (body.size() > (1 << 20))
            body.clear();
    }
    parser.finishOnClose();
    return 0;
}
