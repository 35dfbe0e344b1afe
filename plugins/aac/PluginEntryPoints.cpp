// The four entry points of the AAC decoder plug-in.

#include "plugins/aac/CKLZAACDecoder.h"

#include <new>

POMIX_PLUGIN_EXPORT int getType() { return CODEC_TYPE_AUDIO_DECODER; }

POMIX_PLUGIN_EXPORT int getSupportFormat() { return int(CodecId::AAC); }

// The id is remembered as the codec's current format, not checked.
POMIX_PLUGIN_EXPORT void* createCodec(int codecId)
{
    return static_cast<QBaseAudioCodec*>(new (std::nothrow) CKLZAACDecoder(codecId));
}

POMIX_PLUGIN_EXPORT void destroyCodec(void* codec) { delete static_cast<QBaseAudioCodec*>(codec); }
