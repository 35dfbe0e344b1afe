#pragma once
// A recorded file of this machine, read through a POSIX descriptor.

#include "playback/search/CKLFile.h"

class CKLLocalFile : public CKLFile {
public:
    explicit CKLLocalFile(const char* path);
    // Closes an open descriptor.
    ~CKLLocalFile() override;

    // Opens the file for reading: 0, or 3 when it cannot be opened (an open
    // file stays open).
    int Open() override;
    // Byte position, -1 when not open.
    long long GetPosition() override;
    // whence: SEEK_SET, SEEK_CUR or SEEK_END; 0, or -1.
    int Seek(long long offset, unsigned whence) override;
    using CKLFile::Seek;
    bool IsOpen() const override;
    // 0, or 2 when the file is not open.
    int Close() override;
    // Size in bytes and last modification in milliseconds since 1970, read
    // once and kept; -1 when the file cannot be examined.
    long long GetFileSize() override;
    long long GetFileLastModifiedTimeStamp() override;
    // Reads up to size bytes; *read gets the count (0 at the end). 0, or -1
    // when the file is not open or the read fails.
    int Read(void* buffer, unsigned size, unsigned* read) override;

private:
    bool examine();

    int m_fd = -1;
};
