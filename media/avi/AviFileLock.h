#pragma once
// The lock of the export-file pointer m_pAviFile. Whoever creates, replaces
// or closes the export file holds it, and both writers hold it around each
// write, so a file is never finished while a frame is being added.

#include <QMutex>

class PcmFormatConverter;
class QBaseStream;
struct MediaFrameData;

QMutex& aviFileLock();

// Whether an export file is open, looked at under the lock.
bool isExportFileOpen();

// The writers' calls on the running export file, under the lock; both give
// 0x80004005 when no export file is open.
int addVideoToExportFile(MediaFrameData* frame, QBaseStream* stream, const char* channelName);
// With a converter, a block of another sound format than the file's is
// converted to the file's format instead of refused.
int addAudioToExportFile(const void* data, int length, long long timeStamp, unsigned short channels,
                         unsigned sampleRate, unsigned short bitsPerSample, PcmFormatConverter* converter = nullptr);

// The time (ms) of the last picture written to the running export file, 0
// before its first; -1 when no export file is open. Under the lock.
long long lastPictureStampInExportFile();

// The time (ms) of the last picture in the running export's files, where
// the recording has got to (CAviFile::rangeReachedStamp: the time the export
// stopped at, when it ends short), 0 before its first picture; -1 when no
// export file is open. Under the lock.
long long rangeReachedInExportFile();
