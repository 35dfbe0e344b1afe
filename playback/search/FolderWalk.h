#pragma once
// One walk of the recording search through one tree of the recorder's
// recording folders (playback/search/RecordingSearch.h): forward from the
// range start to the first hour that holds recordings in the range, or
// backward from the range end to the last such hour. Kept entries are copied
// into the result list. The walk stops before any further request once the
// abort flag is set or the search's request budget is spent.

#include "core/SessionGlobals.h"
#include "playback/search/FolderDay.h"

#include <ctime>
#include <string>

class CKelomarkFindFileData;
class ListingRequestBudget;

class FolderWalk {
public:
    // login, start and end must outlive the walk.
    FolderWalk(const RecorderLogin& login, const char* root, unsigned channelIndex, CKelomarkFindFileData* result, const tm& start, const tm& end,
               int* abortFlag, ListingRequestBudget& budget);
    FolderWalk(const FolderWalk&) = delete;
    FolderWalk& operator=(const FolderWalk&) = delete;

    // True when the walk appended at least one entry.
    bool forward();
    bool backward();

private:
    enum class Direction { Forward, Backward };
    enum class Listing { Counts, Empty, Stopped };
    enum class HourResult { Found, NotFound, Stopped };

    Listing list(const std::string& path, const char* traceName, CKelomarkFindFileData& listing);
    Listing listDay(const FolderDay& day, Direction direction);
    HourResult searchHour(const FolderDay& day, int hour, Direction direction);
    int appendKept(const CKelomarkFindFileData& listing, Direction direction);

    const char* m_root;
    unsigned m_channelIndex;
    CKelomarkFindFileData* m_result;
    const tm& m_start;
    const tm& m_end;
    int* m_abortFlag;
    ListingRequestBudget& m_budget;
    const RecorderLogin& m_login;
};
