/*
 * Turns a recording's file name into a time span. GetTimeStamp hands the stored path to
 * FileNameToTimeStamp, which drops the folders, collects nine numbers through repeated
 * GetFirstNumber calls, checks them and converts start and end to stamps. Only when that succeeds
 * is m_span written, so a caller must have had a 0 from GetTimeStamp before the span means
 * anything.
 */
#include "playback/search/CKLFile.h"

#include "playback/search/CKLTime.h"
#include "playback/search/RecordingName.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char* baseName(const char* path)
{
    // Folder names hold digits too: in "channel1/2024-05-06/x" the first number would be 1, not
    // part of the recording's name.
    const char* name = path;
    for (const char* at = path; *at != '\0'; ++at) {
        if (*at == '/' || *at == '\\')
            name = at + 1;
    }
    return name;
}

constexpr int kLargestNumber = 999999999;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The nine numbers of a recording name; false when the name has fewer.
bool readNameNumbers(const char* name, RecordingName* out)
{
    int values[9];
    const char* at = name;
    for (int& value : values) {
        // Each call resumes where the previous run of digits ended. The output record stays
        // untouched until all nine numbers are there.
        at = CKLFile::GetFirstNumber(at, &value);
        if (at == nullptr)
            return false;
    }
    out->year = values[0];
    out->month = values[1];
    out->day = values[2];
    out->startHour = values[3];
    out->startMinute = values[4];
    out->startSecond = values[5];
    out->endHour = values[6];
    out->endMinute = values[7];
    out->endSecond = values[8];
    return true;
}

long long localStamp(int year, int month, int day, int hour, int minute, int second)
{
    tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // With -1 mktime works out whether daylight saving applies on that date; 0 would shift summer
    // times by an hour where it is observed.
    local.tm_isdst = -1;
    return CKLTime::SystemTimeToTimeStamp(local);
}

}

CKLFile::CKLFile(const char* path) { snprintf(m_path, sizeof m_path, "%s", path != nullptr ? path : ""); }

int CKLFile::GetTimeStamp(bool fromName)
{
    long long end = 0;
    const long long start = FileNameToTimeStamp(m_path, &end);
    if (start == 0 && end == 0)
        return -1;
    if (!fromName) {
        // The modification time replaces only the end; the start still comes from the name.
        end = GetFileLastModifiedTimeStamp();
        if (end < 0)
            return -1;
    }
    m_span.Set(start, end);
    return 0;
}

const char* CKLFile::GetName() const { return m_path; }

int CKLFile::Seek(int offset, unsigned whence) { return Seek(static_cast<long long>(offset), whence); }

long long CKLFile::FileNameToTimeStamp(const char* path, long long* end)
{
    RecordingName name;
    if (end != nullptr)
        *end = 0;
    if (path == nullptr || !readNameNumbers(baseName(path), &name) || !name.hasValidFields())
        return 0;
    const long long start =
        localStamp(name.year, name.month, name.day, name.startHour, name.startMinute, name.startSecond);
    int year = 0;
    int month = 0;
    int day = 0;
    name.endDate(&year, &month, &day);
    if (end != nullptr)
        *end = localStamp(year, month, day, name.endHour, name.endMinute, name.endSecond);
    return start;
}

const char* CKLFile::GetFirstNumber(const char* text, int* value)
{
    if (text == nullptr)
        return nullptr;
    while (*text != '\0' && !isDigit(*text))
        ++text;
    if (*text == '\0')
        return nullptr;
    int result = 0;
    // Clamping before the multiplication keeps the int from overflowing: 1234567890 reaches
    // 123456789 after nine digits, and the tenth turns it into 999999999.
    for (; isDigit(*text); ++text)
        result = result > kLargestNumber / 10 ? kLargestNumber : std::min(kLargestNumber, result * 10 + (*text - '0'));
    if (value != nullptr)
        *value = result;
    return text;
}
