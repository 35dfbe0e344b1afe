#pragma once
// Writes the picture a stream's snapshot request asked for: a file named
// after the recorder, the channel and the local time, in the snapshot folder
// "/tmp/<recorder address>/record_nvr" (never created here; a folder that is
// missing, a link, or not owned by this user gets no file). BMP by default:
// YCbCr pictures become 16-bit BGR555, BGR stays 24-bit, 32-bit and 16-bit
// RGB are stored as they are. JPEG (type 0) takes 24-bit BGR.

#include "media/snapshot/SnapshotSink.h"

#include <string>

class SnapshotWriter : public SnapshotSink {
public:
    static constexpr int JpegType = 0;
    static constexpr int BmpType = 1;
    // The results of save().
    static constexpr int Saved = 0;         // request consumed (file written, or no folder)
    static constexpr int Dropped = -1;      // request consumed, nothing could be written
    static constexpr int KeepPending = -2;  // this picture cannot serve a JPEG; a later one may

    explicit SnapshotWriter(int type = BmpType) : m_type(type) {}

    void saveSnapshot(const MediaFrameData& frame, QBaseStream& stream) override;
    int save(const MediaFrameData& frame, int channel);

    // Replaces the folder taken from the recorder address (tests).
    void setFolder(const std::string& folder) { m_folder = folder; }
    std::string folder() const;
    int type() const { return m_type; }

private:
    int m_type;
    std::string m_folder;
};
