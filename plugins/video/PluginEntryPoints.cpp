// The entry points of the stand-in video decoder plug-in: the four of every
// plug-in and the optional getCodecAbilities.

#include "plugins/video/StandInVideoCodec.h"

#include <new>

POMIX_PLUGIN_EXPORT int getType() { return CODEC_TYPE_VIDEO_DECODER; }

POMIX_PLUGIN_EXPORT int getSupportFormat() { return StandInVideoCodec::SupportedFormats; }

POMIX_PLUGIN_EXPORT void* createCodec(int codecId)
{
    if (!StandInVideoCodec::serves(codecId))
        return nullptr;
    return static_cast<QBaseVideoCodec*>(new (std::nothrow) StandInVideoCodec(codecId));
}

POMIX_PLUGIN_EXPORT void destroyCodec(void* codec) { delete static_cast<QBaseVideoCodec*>(codec); }

POMIX_PLUGIN_EXPORT int getCodecAbilities() { return CodecAbility::DrainsHeldPictures; }
