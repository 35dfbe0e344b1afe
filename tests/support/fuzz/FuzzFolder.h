#pragma once
// A private folder for the targets that read their input from a file: on
// /dev/shm when it can be used (no disk writes per input), else in TMPDIR
// or /tmp. Removed when the process exits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace FuzzFolder {

inline std::string makeFolder()
{
    const char* tmp = getenv("TMPDIR");
    const std::string candidates[] = {"/dev/shm", tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp", "/tmp"};
    for (const std::string& base : candidates) {
        std::string pattern = base + "/pomix-fuzz-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr)
            return pattern;
    }
    abort();
}

// The folder, made on first use; it stays valid until the removal at exit.
inline const std::string& path()
{
    static const std::string* folder = [] {
        auto* made = new std::string(makeFolder());
        atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(path(), ignored);
        });
        return made;
    }();
    return *folder;
}

// Path of name inside the folder.
inline std::string file(const char* name) { return path() + "/" + name; }

// Replaces the file name in the folder with the bytes; returns its path.
inline std::string write(const char* name, const uint8_t* data, size_t size)
{
    const std::string target = file(name);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out)
        abort();
    return target;
}

}
