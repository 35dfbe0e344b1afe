#pragma once
// The recorder's recording listings (rec_file.cgi): the entries of one folder
// (func=0) and the days with recordings of a channel (func=2). Both run on
// the caller's thread and append to a list the caller owns. A listing ends
// after ProtocolTimers::listingTotalLimitMs of wall-clock time and reads at
// most ProtocolCounts::kMaxListingEntries entries, so a recorder that
// trickles its reply or announces an endless one holds the caller no longer.
#include <QList>
#include <cstdint>
#include <string>

struct KELOMARK_FIND_DATA {
    int64_t isFolder = 0;  // 1 for a D line, 0 for an F line
    int64_t size = 0;
    char name[255] = {};
    char cFileName[255] = {};  // date field, or date "_" time (the recording's file name)
};

struct KELOMARK_FIND_DAY_DATA {
    char day[255] = {};  // trimmed day line, YYYYMMDD
};

class CKelomarkFindFileData {
public:
    CKelomarkFindFileData();
    virtual ~CKelomarkFindFileData();
    int RemoveAll();
    QList<KELOMARK_FIND_DATA*> m_list;
};

class CKelomarkFindRecordingDay {
public:
    CKelomarkFindRecordingDay();
    virtual ~CKelomarkFindRecordingDay();
    int RemoveAll();
    QList<KELOMARK_FIND_DAY_DATA*> m_list;
};

class CKelomarkCgi {
public:
    CKelomarkCgi() = delete;
    static bool GetFileList(const char* host, unsigned port, const char* user, const char* password, const char* path,
                            int* resultCode, CKelomarkFindFileData* list, int* abortFlag);
    static bool GetRecordingDate(const char* host, unsigned port, const char* user, const char* password, int channel,
                                 const char* start, const char* end, CKelomarkFindRecordingDay* list, int* errorCode,
                                 int* abortFlag);
};

// Strict ascending order of cFileName (byte-wise); the sort order of listings.
bool findDataCaseInsensitiveLessThan(const KELOMARK_FIND_DATA* a, const KELOMARK_FIND_DATA* b);

// Parses one entry line ("F|D size name date [time]"); false when the line
// does not start with F or D or lacks a field.
bool parseFindDataLine(const char* line, KELOMARK_FIND_DATA* entry);

class CHttpTran;
// The bodies of the two listings, read from a connection positioned after
// the status line; each appends to list and returns true when every
// announced entry was read.
bool readFileListBody(CHttpTran& tran, int* resultCode, CKelomarkFindFileData* list);
bool readRecordingDaysBody(CHttpTran& tran, int* errorCode, CKelomarkFindRecordingDay* list);

std::string& trim(std::string& text);
std::string& trimleft(std::string& text);
std::string& trimright(std::string& text);
