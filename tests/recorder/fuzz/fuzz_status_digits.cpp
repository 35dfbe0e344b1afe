// The z_status digit line.
#include "FuzzAgent.h"
#include "recorder/AgentReplies.h"

#include <QMutexLocker>
#include <string>

// Parses the input as one digit line and applies the digits to an agent that keeps its state
// between inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static KeloAgent* agent = makeFuzzAgent(16);
    std::string line(reinterpret_cast<const char*>(data), size);
    StatusDigits digits;
    parseStatusDigitLine(line.c_str(), &digits);
    applyStatusDigits(agent, digits);
    return 0;
}
