// The initial-information reply with its scrambled camera lines.
#include "FuzzTran.h"
#include "recorder/AgentReplies.h"
#include "recorder/KeloAgent.h"

#include <string>

// Plays the input to the reply reader as recorder traffic, applies the result to an agent, then
// passes the same bytes to the two decoders directly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Kept between inputs, so each reply lands on what earlier ones left.
    static KeloAgent agent("127.0.0.1", 80, "u", "p");
    CHttpTran tran(nullptr);
    if (!attachFuzzInput(tran, data, size))
        return 0;
    InitInfoReply reply;
    readInitInfoReply(tran, nullptr, &reply);
    applyInitInfoReply(&agent, reply);
    tran.SpeedClose(0);

    std::string text(reinterpret_cast<const char*>(data), size);
    char out[64];
    KeloAgent::LoginDecodeStr(text.c_str(), out, sizeof out - 1);
    const size_t half = text.size() / 2;
    InitInfoCamera camera;
    // Five bytes split into two and three.
    decodeCameraLines(text.substr(0, half).c_str(), text.substr(half).c_str(), &camera);
    return 0;
}
