#pragma once
// The process-wide services the streams reach: the audio player, the
// running export, the snapshot writer and the session's channel names.
// Registered at start-up or when the session is built (or by tests); each
// may be null.

class AudioPlayerSink;
class ChannelNameSource;
class ExportSink;
class SnapshotSink;

namespace MediaServices {
AudioPlayerSink* audioPlayer();
void setAudioPlayer(AudioPlayerSink* player);
ExportSink* exportSink();
void setExportSink(ExportSink* sink);
SnapshotSink* snapshotSink();
void setSnapshotSink(SnapshotSink* sink);
// The names of the session recorder's channels: the live streams' titles
// (and the camera tree) read them.
const ChannelNameSource* channelNames();
void setChannelNames(const ChannelNameSource* source);
}
