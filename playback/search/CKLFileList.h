#pragma once
// A list of recorded files kept in time order, with the span they cover
// together. The list owns its files: removing one deletes it.

#include "playback/search/CKLFile.h"
#include "playback/search/CKLTimePeriod.h"

#include <string>
#include <vector>

class CKLFileList {
public:
    CKLFileList() = default;
    // Reset.
    virtual ~CKLFileList();
    CKLFileList(const CKLFileList&) = delete;
    CKLFileList& operator=(const CKLFileList&) = delete;

    // Deletes every file from the first to the last, empties the list and
    // sets the covered span to (0, 0).
    virtual void Reset();

    // Reads the file's span (CKLFile::GetTimeStamp(fromName)) and files it:
    // at the end when it starts after the covered span, otherwise before the
    // first file that starts later (equal starts: that ends later; equal
    // spans: whose name sorts after it in the locale's order). Widens the
    // covered span. Returns the index; the list owns the file from then on.
    // -1, and the caller keeps the file, when it is null or its span cannot
    // be read.
    int AddFile(CKLFile* file, bool fromName);

    int GetCount() const { return static_cast<int>(m_files.size()); }
    // Null (or an empty name) for an index outside the list.
    CKLFile* GetAt(int index) const;
    const char* GetFileName(int index) const;
    // Index of the file with that name (its path), -1 when none.
    int GetIdxViaFilename(const char* name) const;
    // Deletes the file at index and narrows the covered span to the files
    // left; false for an index outside the list.
    bool RemoveAt(int index);
    long long GetStartTimeStamp() const { return m_span.m_start; }
    long long GetEndTimeStamp() const { return m_span.m_end; }

    // The text after the last "." when no "/" follows it, else "".
    static std::string GetFileExtensionFromPath(const char* path);
    // By extension, in any case: "ikl" 2, "kl3" 3, "avi" 4, anything else 0.
    static int GetFileType(const char* path);

private:
    int insertionIndex(const CKLFile& file) const;

    std::vector<CKLFile*> m_files;
    CKLTimePeriod m_span;
};
