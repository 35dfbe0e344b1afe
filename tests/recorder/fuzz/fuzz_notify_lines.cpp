// The lines of the notification connection, cycle after cycle until the
// input ends, for the strict and the lenient recorder model.
#include "FuzzAgent.h"
#include "FuzzTran.h"

#include "core/SessionGlobals.h"

namespace {

void readCycles(KeloAgent* agent, const uint8_t* data, size_t size)
{
    CHttpTran tran(nullptr);
    if (!attachFuzzInput(tran, data, size))
        return;
    // Ten lines a cycle; every line takes at least one byte.
    for (size_t cycle = 0; cycle <= size / 10 + 1; ++cycle) {
        bool changed = false;
        bool reread = false;
        const int code = KeloAgentAccess::readNotifyLines(agent, &tran, &changed, &reread);
        if (reread && !changed)
            __builtin_trap();
        if (code != CHttpTran::LineOk)
            break;
    }
    tran.SpeedClose(0);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static KeloAgent* agent = makeFuzzAgent(4);
    Set_Model_Name("NV-16");
    readCycles(agent, data, size);
    Set_Model_Name("DE-8016");
    readCycles(agent, data, size);
    return 0;
}
