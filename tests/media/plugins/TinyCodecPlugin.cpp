// A tiny codec plug-in for the codec-pool tests, built several times with
// different kinds, codec masks and sizes. pluginName tells the copies apart.

#include "media/decode/CodecPluginInterface.h"

#ifndef TINY_PLUGIN_PADDING
#define TINY_PLUGIN_PADDING 1
#endif

__attribute__((used)) static const volatile char padding[TINY_PLUGIN_PADDING] = {1};

#ifndef TINY_PLUGIN_NO_GETTYPE
POMIX_PLUGIN_EXPORT int getType() { return TINY_PLUGIN_TYPE; }
#endif

POMIX_PLUGIN_EXPORT int getSupportFormat() { return TINY_PLUGIN_FORMATS; }

POMIX_PLUGIN_EXPORT void* createCodec(int) { return nullptr; }

POMIX_PLUGIN_EXPORT void destroyCodec(void*) {}

#ifdef TINY_PLUGIN_ABILITIES
POMIX_PLUGIN_EXPORT int getCodecAbilities() { return TINY_PLUGIN_ABILITIES; }
#endif

POMIX_PLUGIN_EXPORT const char* pluginName() { return TINY_PLUGIN_NAME; }
