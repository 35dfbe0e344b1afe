// The func=0 and func=2 listing bodies.
#include "FuzzTran.h"
#include "recorder/CKelomarkCgi.h"

// Runs the same bytes through two body readers, first as a file list and then as recording days,
// each on its own connection because reading uses up the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        CHttpTran tran(nullptr);
        if (!attachFuzzInput(tran, data, size))
            return 0;
        CKelomarkFindFileData list;
        int code = 0;
        readFileListBody(tran, &code, &list);
        tran.SpeedClose(0);
    }
    CHttpTran tran(nullptr);
    if (!attachFuzzInput(tran, data, size))
        return 0;
    CKelomarkFindRecordingDay days;
    int error = 0;
    readRecordingDaysBody(tran, &error, &days);
    tran.SpeedClose(0);
    return 0;
}
