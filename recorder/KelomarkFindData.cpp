// The result lists of the recording listings and their entry parsing.
#include "recorder/CKelomarkCgi.h"

#include "core/BoundedText.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace {
const char kWhite[] = " \t\n\v\f\r";
}

CKelomarkFindFileData::CKelomarkFindFileData() = default;

CKelomarkFindFileData::~CKelomarkFindFileData() { RemoveAll(); }

// The list owns its entries: they are deleted first, then the pointers dropped, and the count
// taken beforehand is returned.
int CKelomarkFindFileData::RemoveAll()
{
    const int count = static_cast<int>(m_list.size());
    qDeleteAll(m_list);
    m_list.clear();
    return count;
}

CKelomarkFindRecordingDay::CKelomarkFindRecordingDay() = default;

CKelomarkFindRecordingDay::~CKelomarkFindRecordingDay() { RemoveAll(); }

int CKelomarkFindRecordingDay::RemoveAll()
{
    const int count = static_cast<int>(m_list.size());
    qDeleteAll(m_list);
    m_list.clear();
    return count;
}

// Compares byte values, so upper case sorts before lower case: "B" comes before "a".
bool findDataCaseInsensitiveLessThan(const KELOMARK_FIND_DATA* a, const KELOMARK_FIND_DATA* b)
{
    return strcmp(a->cFileName, b->cFileName) < 0;
}

// Splits at spaces: "F 1024 cam1 2024-01-02 10:00:00" gives size 1024, name "cam1" and cFileName
// "2024-01-02_10:00:00". With four fields, cFileName is the fourth alone.
bool parseFindDataLine(const char* line, KELOMARK_FIND_DATA* entry)
{
    if (line == nullptr || (line[0] != 'F' && line[0] != 'D'))
        return false;
    std::vector<std::string> fields;
    const char* at = line;
    // Scanning stops after the fifth field; whatever follows on the line is ignored.
    while (*at != '\0' && fields.size() < 5) {
        while (*at == ' ')
            ++at;
        const char* end = at;
        while (*end != '\0' && *end != ' ')
            ++end;
        // Blanks at the end of the line leave an empty run here, which must not count as a field.
        if (end > at)
            fields.emplace_back(at, static_cast<size_t>(end - at));
        at = end;
    }
    // The entry is first written below this check, so a refused line leaves it unchanged.
    if (fields.size() < 4)
        return false;
    entry->isFolder = line[0] == 'D' ? 1 : 0;
    // A size that does not start with a number is read as 0 and does not refuse the line.
    entry->size = strtoll(fields[1].c_str(), nullptr, 10);
    copyBounded(entry->name, sizeof entry->name, fields[2].c_str());
    std::string fileName = fields[3];
    if (fields.size() == 5)
        fileName += "_" + fields[4];
    copyBounded(entry->cFileName, sizeof entry->cFileName, fileName.c_str());
    return true;
}

std::string& trimleft(std::string& text)
{
    text.erase(0, text.find_first_not_of(kWhite) == std::string::npos ? text.size() : text.find_first_not_of(kWhite));
    return text;
}

std::string& trimright(std::string& text)
{
    size_t last = text.find_last_not_of(kWhite);
    // Text of white space only has no last character to keep, so it is erased from 0 and becomes
    // empty.
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

std::string& trim(std::string& text) { return trimleft(trimright(text)); }
