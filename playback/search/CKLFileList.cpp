/*
 * Keeps recorded files sorted by start, end and name while maintaining the span they cover.
 * AddFile makes the file read its span, finds its place from that span, inserts it and widens the
 * total. RemoveAt and Reset delete the files they drop and bring the total back in line. The
 * extension helpers are independent of the list.
 */
#include "playback/search/CKLFileList.h"

#include <cstring>
#include <strings.h>

namespace {

// True when a files after b.
bool filesAfter(const CKLFile& a, const CKLFile& b)
{
    const CKLTimePeriod& x = a.span();
    const CKLTimePeriod& y = b.span();
    if (x.m_start != y.m_start)
        return x.m_start > y.m_start;
    if (x.m_end != y.m_end)
        return x.m_end > y.m_end;
    // Strictly greater, so a file equal in span and name does not count as after, and a newcomer
    // lands behind its equals.
    return strcoll(a.GetName(), b.GetName()) > 0;
}

}

CKLFileList::~CKLFileList() { CKLFileList::Reset(); }

void CKLFileList::Reset()
{
    for (CKLFile* file : m_files)
        delete file;
    m_files.clear();
    m_span.Set(0, 0);
}

int CKLFileList::insertionIndex(const CKLFile& file) const
{
    // Files added in time order skip the scan: a start of 5000 past a covered end of 4000 goes
    // straight to the end.
    if (!m_span.IsEmpty() && file.span().m_start > m_span.m_end)
        return GetCount();
    for (int i = 0; i < GetCount(); ++i) {
        if (filesAfter(*m_files[static_cast<size_t>(i)], file))
            return i;
    }
    return GetCount();
}

int CKLFileList::AddFile(CKLFile* file, bool fromName)
{
    // The span must be read first because the insertion index is computed from it.
    if (file == nullptr || file->GetTimeStamp(fromName) != 0)
        return -1;
    const int index = insertionIndex(*file);
    m_files.insert(m_files.begin() + index, file);
    m_span.Add(file->span());
    return index;
}

CKLFile* CKLFileList::GetAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_files[static_cast<size_t>(index)] : nullptr;
}

const char* CKLFileList::GetFileName(int index) const
{
    const CKLFile* file = GetAt(index);
    return file != nullptr ? file->GetName() : "";
}

int CKLFileList::GetIdxViaFilename(const char* name) const
{
    if (name == nullptr)
        return -1;
    for (int i = 0; i < GetCount(); ++i) {
        if (strcmp(m_files[static_cast<size_t>(i)]->GetName(), name) == 0)
            return i;
    }
    return -1;
}

bool CKLFileList::RemoveAt(int index)
{
    CKLFile* file = GetAt(index);
    if (file == nullptr)
        return false;
    m_files.erase(m_files.begin() + index);
    delete file;
    // A span can only grow through Add, so after a removal it is rebuilt from the files left.
    m_span.Set(0, 0);
    for (const CKLFile* left : m_files)
        m_span.Add(left->span());
    return true;
}

std::string CKLFileList::GetFileExtensionFromPath(const char* path)
{
    if (path == nullptr)
        return {};
    const char* dot = strrchr(path, '.');
    // In "/rec.1/file" the last dot belongs to a folder, so there is no extension.
    if (dot == nullptr || strchr(dot, '/') != nullptr)
        return {};
    return dot + 1;
}

int CKLFileList::GetFileType(const char* path)
{
    const std::string extension = GetFileExtensionFromPath(path);
    static const struct {
        const char* extension;
        int type;
    } kTypes[] = {{"ikl", 2}, {"kl3", 3}, {"avi", 4}};
    for (const auto& known : kTypes) {
        if (strcasecmp(extension.c_str(), known.extension) == 0)
            return known.type;
    }
    return 0;
}
