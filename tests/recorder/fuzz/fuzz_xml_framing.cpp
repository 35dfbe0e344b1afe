// The framing of the XML status replies (header lines, Content-Length, the
// body from its first '<' to the closing root tag, cut to the capacity),
// the status-line forms of a whole reply and the per-channel sections.
#include "FuzzTran.h"
#include "recorder/AgentReplies.h"
#include "recorder/KeloAgent.h"
#include "recorder/XmlData.h"

#include <cstring>
#include <string>
#include <unistd.h>

namespace {

void readFramed(const uint8_t* data, size_t size, int lineMaximum, int capacity)
{
    CHttpTran tran(nullptr);
    if (!attachFuzzInput(tran, data, size))
        return;
    std::string body;
    const bool ok = readXmlReply(tran, nullptr, lineMaximum, capacity, nullptr, "fuzz", &body);
    if (body.size() > static_cast<size_t>(capacity - 1) || (!body.empty() && body[0] != '<'))
        __builtin_trap();
    if (ok && body.find("<return>") == std::string::npos)
        __builtin_trap();
}

}

// The reader pauses 10 ms before it closes the connection and between its
// receive tries; a socket pair whose peer is gone needs neither, so every
// pause of this process returns at once.
extern "C" int usleep(useconds_t) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readFramed(data, size, KeloAgent::kReplyBufferSize - 1, KeloAgent::kReplyBufferSize);
    readFramed(data, size, 63, 256);

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string moved = text;
    const int result = CHttpTran::ParseHttpData(moved.data());
    if (result == 1 && strlen(moved.c_str()) > strlen(text.c_str()))
        __builtin_trap();
    std::string statusOnly = text;
    CHttpTran parser(nullptr);
    parser.ParserHTTPData(statusOnly.data());

    char section[256];
    for (int channel = 0; channel < 3; ++channel) {
        if (xmldata_get_channel_section(text.c_str(), channel, section, sizeof section)
            && strnlen(section, sizeof section) == sizeof section)
            __builtin_trap();
    }
    xmldata_get_bool(text.c_str(), false, "response", nullptr, "return");
    char value[8];
    xmldata_get_text(text.c_str(), "", "response", "nvr", "model_name", value, sizeof value, 1000);
    return 0;
}
