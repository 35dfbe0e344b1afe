#pragma once
// One recorded file: its path and the time span read from its name. The
// access to its bytes is left to the kind of file (CKLLocalFile for a file of
// this machine).

#include "playback/search/CKLTimePeriod.h"

class CKLFile {
public:
    static constexpr int kPathSize = 320;

    // The path is copied, truncated to kPathSize - 1 characters; the span is empty.
    explicit CKLFile(const char* path);
    virtual ~CKLFile() = default;
    CKLFile(const CKLFile&) = delete;
    CKLFile& operator=(const CKLFile&) = delete;

    // Sets the span from the name: start and end, or (fromName false) the
    // name's start and the file's last modification. 0, or -1 with the span
    // left as it was when the name (or the file) gives no time.
    virtual int GetTimeStamp(bool fromName);
    // The path.
    virtual const char* GetName() const;

    virtual int Open() = 0;
    virtual long long GetPosition() = 0;
    virtual int Seek(long long offset, unsigned whence) = 0;
    virtual int Seek(int offset, unsigned whence);
    virtual bool IsOpen() const = 0;
    virtual int Close() = 0;
    virtual long long GetFileSize() = 0;
    // Milliseconds since 1970; -1 when unknown.
    virtual long long GetFileLastModifiedTimeStamp() = 0;
    virtual int Read(void* buffer, unsigned size, unsigned* read) = 0;
    virtual int DetachFromStream() { return 0; }
    virtual int RestartCache() { return 0; }

    // The span of a recording from the name after the last "/" or "\": its
    // runs of decimal digits are the year, month, day, hour, minute and
    // second of the start and the hour, minute and second of the end, both
    // local times on the start's date, the end one day later when it is
    // before the start. Returns the start stamp and stores the end stamp; 0
    // and 0 when the name has fewer than nine numbers or one is out of range.
    static long long FileNameToTimeStamp(const char* path, long long* end);
    // The first run of decimal digits of text: its value (at most 999999999,
    // longer runs read as that) and the position after it, or null when text
    // holds none.
    static const char* GetFirstNumber(const char* text, int* value);

    const CKLTimePeriod& span() const { return m_span; }

protected:
    char m_path[kPathSize];
    long long m_sizeCache = -1;
    long long m_modifiedCache = -1;
    CKLTimePeriod m_span;
};
