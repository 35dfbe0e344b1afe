#pragma once

// The recorder's recording folders as rec_file.cgi shows them:
//   /record_nvr[_alarm]/channel<n>/<YYYY-MM-DD>/<HH>[D]/<files>
// Recordings are cut into one file per clock hour.

#include "Reply.h"
#include "SimState.h"

#include <QDate>

namespace recsim {

struct RecordingFile {
    int channel = 0;
    bool alarm = false;
    QDateTime start;
    QDateTime end;
    qint64 size = 0;

    QByteArray name() const;         // 2024-05-01_10-00-30~10-59-59.avi
    QByteArray listingLine() const;  // F <size> <name> <date> <times>
};

// Every hour file of the recordings, in time order.
QList<RecordingFile> recordingFiles(const QList<Recording>& recordings);

// rec_file.cgi func=0 for one folder path.
Reply folderListingReply(const SimState& state, const QByteArray& path);
// rec_file.cgi func=2 for channel [1] and a YYYYMMDD range.
Reply recordingDaysReply(const SimState& state, int channelFromOne, const QByteArray& start, const QByteArray& end);

}  // namespace recsim
