/*
 * Runs the recording search over the alarm tree, the normal tree or both, and offers each walk on
 * its own. The public calls check their arguments and then give a FolderWalk the caller's list and
 * abort flag together with a request budget. A search of both trees shares one budget, so what the
 * alarm tree uses up is no longer there for the normal tree.
 */
#include "playback/search/RecordingSearch.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "playback/search/FolderWalk.h"
#include "playback/search/ListingRequestBudget.h"
#include "recorder/ProtocolTimers.h"

namespace {

// A recorder has channels 0 .. kMaxChannels - 1: an index beyond them (-1,
// no camera, read as unsigned) names no folder, and none is asked for.
bool isSearchableChannel(unsigned channelIndex)
{
    // As a 32-bit unsigned value -1 is 4294967295, so this one comparison covers negative indexes
    // too.
    if (channelIndex < unsigned(ProtocolCounts::kMaxChannels))
        return true;
    DebugOutput("RecordingSearch--no channel %u to search\n", channelIndex);
    return false;
}

bool searchTree(const RecorderLogin& login, const char* root, unsigned channelIndex, CKelomarkFindFileData* list,
                const tm& start, const tm& end, int* abortFlag, ListingRequestBudget& budget)
{
    FolderWalk walk(login, root, channelIndex, list, start, end, abortFlag, budget);
    // The backward walk runs only after the forward walk appended something, so a tree with
    // nothing in the range costs one walk. What the forward walk appended stays in the list even
    // when the backward walk fails.
    return walk.forward() && walk.backward();
}

bool walkAlone(bool forward, const char* root, unsigned channelIndex, CKelomarkFindFileData* list, const tm* start,
               const tm* end, int* abortFlag)
{
    if (root == nullptr || list == nullptr || start == nullptr || end == nullptr || !isSearchableChannel(channelIndex))
        return false;
    ListingRequestBudget budget(RecordingSearch::kMaxListingRequestsPerSearch);
    // The walk keeps references to the login and the budget, so both are declared before it and
    // outlive it.
    const RecorderLogin login;
    FolderWalk walk(login, root, channelIndex, list, *start, *end, abortFlag, budget);
    return forward ? walk.forward() : walk.backward();
}

}

bool RecordingSearch::QueryPlaybackFileListByHttp(CKelomarkFindFileData* list, unsigned channelIndex, const tm* start,
                                                  const tm* end, int recordType, int* abortFlag)
{
    const RecorderLogin login;
    return QueryPlaybackFileListByHttp(login, list, channelIndex, start, end, recordType, abortFlag);
}

bool RecordingSearch::QueryPlaybackFileListByHttp(const RecorderLogin& login, CKelomarkFindFileData* list,
                                                  unsigned channelIndex, const tm* start, const tm* end, int recordType,
                                                  int* abortFlag)
{
    if (list == nullptr || start == nullptr || end == nullptr)
        return false;
    if (!isSearchableChannel(channelIndex))
        return false;
    ListingRequestBudget budget(kMaxListingRequestsPerSearch);
    bool alarmFound = false;
    bool normalFound = false;
    // The two tests are independent: type 0 passes both, 1 only this one, 2 only the next, and
    // another value neither, which gives false without a request.
    if (recordType == kAllRecordings || recordType == kAlarmRecordings)
        alarmFound = searchTree(login, kAlarmRoot, channelIndex, list, *start, *end, abortFlag, budget);
    if (recordType == kAllRecordings || recordType == kNormalRecordings)
        normalFound = searchTree(login, kNormalRoot, channelIndex, list, *start, *end, abortFlag, budget);
    // Both trees have been searched by now: a hit in the alarm tree does not skip the normal one.
    return alarmFound || normalFound;
}

bool RecordingSearch::EnumeratePlaybackStartFileListByHttp(const char* root, unsigned channelIndex,
                                                           CKelomarkFindFileData* list, const tm* start, const tm* end,
                                                           int* abortFlag)
{
    return walkAlone(true, root, channelIndex, list, start, end, abortFlag);
}

bool RecordingSearch::EnumeratePlaybackEndFileListByHttp(const char* root, unsigned channelIndex,
                                                         CKelomarkFindFileData* list, const tm* start, const tm* end,
                                                         int* abortFlag)
{
    return walkAlone(false, root, channelIndex, list, start, end, abortFlag);
}
