/*
 * Searches a channel's day and hour folders on the recorder for the first hour that holds wanted
 * recordings, going up from the start time or down from the end time. Each day is listed first,
 * and its hours are asked for only when that listing has entries. Every listing goes through list,
 * which checks the abort flag and the request budget. Matching entries are copied into the
 * caller's result, and the walk ends with the first hour folder that yields some.
 */
#include "playback/search/FolderWalk.h"

#include "core/DebugLog.h"
#include "playback/search/ListingRequestBudget.h"
#include "playback/search/WalkFilters.h"
#include "recorder/CKelomarkCgi.h"
#include "recorder/RequestWait.h"

#include <cstring>
#include <string_view>

namespace {
constexpr int kLastHour = 23;
}

FolderWalk::FolderWalk(const RecorderLogin& login, const char* root, unsigned channelIndex,
                       CKelomarkFindFileData* result, const tm& start, const tm& end, int* abortFlag,
                       ListingRequestBudget& budget)
    : m_root(root), m_channelIndex(channelIndex), m_result(result), m_start(start), m_end(end), m_abortFlag(abortFlag),
      m_budget(budget), m_login(login)
{
}

bool FolderWalk::forward()
{
    const FolderDay lastDay = FolderDay::of(m_end);
    FolderDay day = FolderDay::of(m_start);
    int hour = m_start.tm_hour;
    for (;;) {
        const Listing dayListing = listDay(day, Direction::Forward);
        if (dayListing == Listing::Stopped)
            return false;
        // The day's listing does not change inside the loop, so it ends only by a return or a
        // break. From May 1 22:00 to May 2 01:00 the hours tried are 22 and 23, then 0 and 1.
        while (dayListing == Listing::Counts) {
            const HourResult result = searchHour(day, hour, Direction::Forward);
            // A stopped search returns false just like one that found nothing, so the return value
            // alone does not tell them apart.
            if (result != HourResult::NotFound)
                return result == HourResult::Found;
            ++hour;
            if (hour > kLastHour || (day.isSameDay(lastDay) && hour > m_end.tm_hour))
                break;
        }
        day = day.next();
        if (day.isAfter(lastDay))
            return false;
        // Only the first day begins at the start's hour; later days begin at midnight.
        hour = 0;
    }
}

bool FolderWalk::backward()
{
    const FolderDay firstDay = FolderDay::of(m_start);
    FolderDay day = FolderDay::of(m_end);
    int hour = m_end.tm_hour;
    for (;;) {
        const Listing dayListing = listDay(day, Direction::Backward);
        if (dayListing == Listing::Stopped)
            return false;
        while (dayListing == Listing::Counts) {
            const HourResult result = searchHour(day, hour, Direction::Backward);
            if (result != HourResult::NotFound)
                return result == HourResult::Found;
            // Tested before the decrement, so the hour never becomes -1.
            if (hour == 0)
                break;
            --hour;
            if (day.isSameDay(firstDay) && hour < m_start.tm_hour)
                break;
        }
        day = day.previous();
        if (day.isBefore(firstDay))
            return false;
        hour = kLastHour;
    }
}

FolderWalk::Listing FolderWalk::list(const std::string& path, const char* traceName, CKelomarkFindFileData& listing)
{
    // The flag is tested first, so an aborted walk takes nothing from the budget.
    if ((m_abortFlag != nullptr && loadSharedFlag(m_abortFlag) != 0) || !m_budget.take())
        return Listing::Stopped;
    listing.RemoveAll();
    // Starts as a failure, so a request that leaves it unset counts as empty.
    int resultCode = -1;
    CKelomarkCgi::GetFileList(m_login.address, m_login.port, m_login.user, m_login.password, path.c_str(), &resultCode,
                              &listing, m_abortFlag);
    DebugOutput("%s=[%s]\n", traceName, path.c_str());
    // A failed request and an empty folder are treated alike: the walk passes over the folder and
    // goes on.
    return resultCode == 0 && !listing.m_list.isEmpty() ? Listing::Counts : Listing::Empty;
}

FolderWalk::Listing FolderWalk::listDay(const FolderDay& day, Direction direction)
{
    CKelomarkFindFileData listing;
    return list(dayFolderPath(m_root, m_channelIndex, day),
                direction == Direction::Forward ? "PlaybackStart-path-day" : "PlaybackEnd-path-day", listing);
}

FolderWalk::HourResult FolderWalk::searchHour(const FolderDay& day, int hour, Direction direction)
{
    // The plain folder comes first; once it yields a kept entry, the "D" folder of that hour is
    // not requested.
    for (const bool secondFolder : {false, true}) {
        CKelomarkFindFileData listing;
        const Listing result = list(hourFolderPath(m_root, m_channelIndex, day, hour, secondFolder),
                                    secondFolder ? "path-hourD" : "path-hour", listing);
        if (result == Listing::Stopped)
            return HourResult::Stopped;
        if (result == Listing::Counts && appendKept(listing, direction) > 0)
            return HourResult::Found;
    }
    return HourResult::NotFound;
}

int FolderWalk::appendKept(const CKelomarkFindFileData& listing, Direction direction)
{
    int appended = 0;
    for (const KELOMARK_FIND_DATA* entry : listing.m_list) {
        // The length is bounded by the array, so a name that fills it without a terminator is not
        // read past its end.
        const std::string_view name(entry->cFileName, strnlen(entry->cFileName, sizeof entry->cFileName));
        // Going forward, names are judged against the start time, going backward against the end
        // time.
        const bool kept =
            direction == Direction::Forward ? forwardWalkKeeps(name, m_start) : backwardWalkKeeps(name, m_end);
        if (!kept)
            continue;
        // The result gets its own copy, because the listing is local to searchHour and ends with
        // it.
        auto* copy = new KELOMARK_FIND_DATA(*entry);
        copy->name[sizeof copy->name - 1] = '\0';
        copy->cFileName[sizeof copy->cFileName - 1] = '\0';
        m_result->m_list.append(copy);
        ++appended;
    }
    return appended;
}
