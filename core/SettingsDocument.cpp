#include "core/SettingsDocument.h"

#include "core/DebugLog.h"
#include "core/OwnSettingsRead.h"
#include "core/SettingsFileSaves.h"

#include <cstring>
#include <libxml/parser.h>
#include <mutex>
#include <string>
#include <sys/stat.h>

namespace {

// Recover mode reads a damaged file as far as it goes. No network access,
// no DTD loading and no entity substitution (XML_PARSE_NOENT stays off), so
// a hand-edited file cannot make the parser fetch or expand anything.
// Blank text between elements is dropped so that a saved file is indented
// evenly; blank text that is an element's only content is kept.
constexpr int kParseOptions =
    XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec
            && changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// The identity of a regular file larger than kComparedSettingsBytes; false
// for anything else, which is compared by its bytes.
bool largeFileIdentity(const char* path, FileIdentity& identity)
{
    struct stat info;
    if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode) || size_t(info.st_size) <= kComparedSettingsBytes)
        return false;
    identity = {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
    return true;
}

struct Source {
    enum class Kind { None, Pending, FileBytes, LargeFile };
    Kind kind = Kind::None;
    std::string path;
    std::string bytes;      // Pending and FileBytes
    FileIdentity identity;  // LargeFile
    BoundedRead outcome = BoundedRead::Failed;

    bool operator==(const Source& other) const
    {
        if (kind != other.kind || outcome != other.outcome || path != other.path)
            return false;
        return kind == Kind::LargeFile ? identity == other.identity : bytes == other.bytes;
    }
};

SettingsRead parse(const Source& source)
{
    SettingsRead read;
    read.outcome = source.outcome;
    if (source.bytes.empty())
        return read;
    if (source.outcome == BoundedRead::Cut) {
        const OwnSettingsRead own = readOwnSettings(source.bytes, kParseOptions, kLargestKeptSettingsValue);
        DebugOutput("settings file %s is larger than %zu bytes: only the program's own keys are read, %lld other "
                    "elements are left out, and the next save writes it afresh\n",
                    source.path.c_str(), kSettingsFileCapBytes, own.leftOutElements);
        read.doc = own.doc;
        return read;
    }
    xmlDoc* doc =
        xmlReadMemory(source.bytes.data(), static_cast<int>(source.bytes.size()), nullptr, nullptr, kParseOptions);
    if (doc != nullptr)
        read.doc = std::shared_ptr<xmlDoc>(doc, xmlFreeDoc);
    return read;
}

// Reads the file; one past the cap is read as far as kScannedSettingsBytes
// for the program's own keys, and counts as cut.
BoundedRead readSettingsFile(const char* path, std::string& bytes)
{
    const BoundedRead outcome = readRegularFile(path, kScannedSettingsBytes, bytes);
    if (outcome == BoundedRead::Whole && bytes.size() > kSettingsFileCapBytes)
        return BoundedRead::Cut;
    return outcome;
}

std::mutex cacheMutex;
Source cachedSource;
SettingsRead cachedRead;

}

SettingsRead readSettingsDocument(const char* path)
{
    if (path == nullptr)
        return {};
    std::lock_guard<std::mutex> guard(cacheMutex);
    Source source;
    source.path = path;
    if (pendingSettings(path, source.bytes)) {
        source.kind = Source::Kind::Pending;
        source.outcome = BoundedRead::Whole;
    } else {
        // A large file is known by its identity, taken before it is read: a
        // file replaced meanwhile shows as changed at the next read.
        const bool large = largeFileIdentity(path, source.identity);
        if (large && cachedSource.kind == Source::Kind::LargeFile && cachedSource.path == source.path
            && cachedSource.identity == source.identity)
            return cachedRead;
        source.kind = large ? Source::Kind::LargeFile : Source::Kind::FileBytes;
        source.outcome = readSettingsFile(path, source.bytes);
    }
    if (source.kind != Source::Kind::LargeFile && source == cachedSource)
        return cachedRead;
    SettingsRead read = parse(source);
    if (source.kind == Source::Kind::LargeFile)
        source.bytes.clear();
    cachedSource = std::move(source);
    cachedRead = read;
    return read;
}
