#pragma once
// The process-wide services the streams reach: the audio player, the
// running export and the snapshot writer. Registered at start-up (or by
// tests); each may be null.

class AudioPlayerSink;
class ExportSink;
class SnapshotSink;

namespace MediaServices {
AudioPlayerSink* audioPlayer();
void setAudioPlayer(AudioPlayerSink* player);
ExportSink* exportSink();
void setExportSink(ExportSink* sink);
SnapshotSink* snapshotSink();
void setSnapshotSink(SnapshotSink* sink);
}
