#pragma once
// The recording search: where recorded material of a channel begins and
// ends inside a time range, found by walking the recorder's recording
// folders (rec_file.cgi listings):
//   /record_nvr_alarm/channel<n>/YYYY-MM-DD/hh[D]   alarm recordings
//   /record_nvr/channel<n>/YYYY-MM-DD/hh[D]         normal recordings
// In each tree searched, a forward walk from the range start looks for the
// first hour holding recordings in the range and, when it finds one, a
// backward walk from the range end for the last. The entries of those hours
// are appended to the caller's list; the hours between are not listed. The
// caller sorts the list with findDataCaseInsensitiveLessThan and takes the
// first start and the last end as the play range.
//
// Bounds: the walks request at most kMaxListingRequestsPerSearch listings
// per search, and none once the abort flag is set. Only entries whose names
// are complete recording names are appended.

#include <ctime>

class CKelomarkFindFileData;
struct RecorderLogin;

class RecordingSearch {
public:
    RecordingSearch() = delete;

    // A day folder costs one listing and an hour up to two; the callers keep
    // the range under three calendar days, which the day counter (1..31 in
    // every month) can stretch to six folder days: both walks of both trees
    // need at most 4 x 6 x (1 + 24 x 2) = 1176 listings.
    static constexpr int kMaxListingRequestsPerSearch = 1200;

    // Record types.
    static constexpr int kAllRecordings = 0;
    static constexpr int kAlarmRecordings = 1;
    static constexpr int kNormalRecordings = 2;

    static constexpr const char* kAlarmRoot = "/record_nvr_alarm";
    static constexpr const char* kNormalRoot = "/record_nvr";

    // Searches the channel (0-based index) between start and end (year -
    // 1900, month 0..11, day, hour and minute are read; neither is changed)
    // in the trees of recordType (any other value searches none) with the
    // session's login read at the call. True when in at least one tree both
    // walks found recordings; entries may have been appended even when
    // false. A null list, start or end returns false at once. abortFlag may
    // be null.
    static bool QueryPlaybackFileListByHttp(CKelomarkFindFileData* list, unsigned channelIndex, const tm* start,
                                            const tm* end, int recordType, int* abortFlag);
    // The same with login values read before: a search on a worker thread
    // is given a copy the GUI thread took, as logout wipes the session's.
    static bool QueryPlaybackFileListByHttp(const RecorderLogin& login, CKelomarkFindFileData* list,
                                            unsigned channelIndex, const tm* start, const tm* end, int recordType,
                                            int* abortFlag);
    // The forward and the backward walk alone in the tree under root; true
    // when the walk appended at least one entry.
    static bool EnumeratePlaybackStartFileListByHttp(const char* root, unsigned channelIndex,
                                                     CKelomarkFindFileData* list, const tm* start, const tm* end,
                                                     int* abortFlag);
    static bool EnumeratePlaybackEndFileListByHttp(const char* root, unsigned channelIndex, CKelomarkFindFileData* list,
                                                   const tm* start, const tm* end, int* abortFlag);
};
