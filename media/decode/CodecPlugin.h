#pragma once
// The pool's record of one loaded plug-in in one pass (video or audio).

#include "media/decode/CodecPluginInterface.h"

struct CodecPluginRecord {
    void* handle = nullptr;  // from dlopen; null for decoders linked into the program
    CodecCreateFn createCodec = nullptr;
    CodecDestroyFn destroyCodec = nullptr;
    CodecGetTypeFn getType = nullptr;
    CodecGetSupportFormatFn getSupportFormat = nullptr;
    int abilities = 0;  // CodecAbility bits from getCodecAbilities; 0 without it
};

struct VideoCodecPlugin : CodecPluginRecord {};
struct AudioCodecPlugin : CodecPluginRecord {};
