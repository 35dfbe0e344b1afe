#pragma once
// Notices that a file open for writing has left its path: the file was
// deleted, its folder removed or moved away, its disk unmounted or pulled,
// or the path now names another file. Whatever is written to such a file
// reaches nothing anyone can open.
//
// The look is one fstat and one stat. A writer asks before each write and
// is answered from the last look unless either of its clocks (the time of
// what it writes, the wall clock) has entered another second since then.

#include <cstdint>
#include <string>

class OpenFileWatch {
public:
    void watch(int fd, const char* path);
    void clear();

    // Why the file has left its path (and stays so), or null while it is
    // there or cannot be told.
    const char* goneBy(int64_t contentMs, int64_t wallMs);
    // The same, looked at now whatever the clocks say.
    const char* goneNow();

private:
    const char* lookNow() const;

    int m_fd = -1;
    std::string m_path;
    const char* m_gone = nullptr;
    bool m_looked = false;
    int64_t m_contentSecond = 0;
    int64_t m_wallSecond = 0;
};
