// Status line parsing and the line readers of CHttpTran.
#include "FuzzTran.h"

#include <string>

// Parses the input as a status line, then reads it line by line with three different readers until
// each one stops.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    CHttpTran parser(nullptr);
    int status = 0;
    parser.ParserHTTPData(text.data(), &status);
    CHttpTran::GetHTTPResponseCode(text.c_str(), true);

    for (int reader = 0; reader < 3; ++reader) {
        // A new connection for each reader, so that it starts again at the first input byte.
        CHttpTran tran(nullptr);
        if (!attachFuzzInput(tran, data, size))
            return 0;
        char line[256];
        unsigned long budget = 0;
        for (int turn = 0; turn < 4096; ++turn) {
            // Set again every turn because AdvReadLine gets its address; 255 leaves one byte of
            // the buffer for a terminator.
            int length = 255;
            bool more = false;
            if (reader == 0)
                more = tran.AdvReadLine(line, &length, &budget) == CHttpTran::LineOk;
            else if (reader == 1)
                more = tran.ReadLine(line, 255, &budget, nullptr) > 0;
            else
                more = tran.ReadFirstDataLine(line, 255, &budget, nullptr) > 0;
            if (!more)
                break;
        }
        tran.SpeedClose(0);
    }
    return 0;
}
