/*
 * Keeps one atomic pointer per service, so any thread can look one up while another registers it.
 * Nothing is owned here: whoever registers an object must keep it alive while it can be used, and
 * setting null does not wait for callers that already hold the pointer.
 */
#include "media/stream/MediaServices.h"

#include <atomic>

namespace {
std::atomic<AudioPlayerSink*> registeredPlayer{nullptr};
std::atomic<ExportSink*> registeredExport{nullptr};
std::atomic<SnapshotSink*> registeredSnapshot{nullptr};
std::atomic<const ChannelNameSource*> registeredNames{nullptr};
}

namespace MediaServices {
// Callers should keep the returned pointer and test that copy, since a second call may give a
// different one.
AudioPlayerSink* audioPlayer() { return registeredPlayer.load(); }
void setAudioPlayer(AudioPlayerSink* player) { registeredPlayer = player; }
ExportSink* exportSink() { return registeredExport.load(); }
void setExportSink(ExportSink* sink) { registeredExport = sink; }
SnapshotSink* snapshotSink() { return registeredSnapshot.load(); }
void setSnapshotSink(SnapshotSink* sink) { registeredSnapshot = sink; }
const ChannelNameSource* channelNames() { return registeredNames.load(); }
void setChannelNames(const ChannelNameSource* source) { registeredNames = source; }
}
