#include "core/SettingsFileSaves.h"

#include "core/AtomicFile.h"
#include "core/DebugLog.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr mode_t kSettingsFileMode = 0600;

// One writing thread, started with the first queued save and ended when the
// program ends, after the saves left.
class Saves {
public:
    ~Saves()
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_ending = true;
        }
        m_wake.notify_all();
        if (m_writer.joinable())
            m_writer.join();
    }

    bool pending(const std::string& path, std::string& bytes)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const auto found = m_pending.find(path);
        if (found == m_pending.end())
            return false;
        bytes = found->second.bytes;
        return true;
    }

    void queue(const std::string& path, std::string bytes)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            Pending& entry = m_pending[path];
            entry.bytes = std::move(bytes);
            entry.queued = true;
            if (!m_writer.joinable())
                m_writer = std::thread([this] { writeQueued(); });
        }
        m_wake.notify_all();
    }

    bool saveNow(const std::string& path, std::string bytes)
    {
        // Later saves wait behind this one: the file ends with the newest.
        std::lock_guard<std::mutex> writing(m_fileMutex);
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_pending.erase(path);
        }
        m_done.notify_all();
        return writeSettingsFile(path, bytes);
    }

    void finish()
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        m_done.wait(guard, [this] { return !anyQueued() && !m_writing; });
    }

private:
    struct Pending {
        std::string bytes;
        bool queued = false;
    };

    bool anyQueued() const
    {
        for (const auto& entry : m_pending) {
            if (entry.second.queued)
                return true;
        }
        return false;
    }

    // One save; a failed one is logged with its reason.
    static bool writeSettingsFile(const std::string& path, const std::string& bytes)
    {
        std::string failure;
        if (writeFileAtomically(path.c_str(), bytes.data(), bytes.size(), kSettingsFileMode, &failure))
            return true;
        reportFailedSettingsSave(path.c_str(), failure.c_str());
        return false;
    }

    // The contents are taken once the file is free, so that a save made
    // meanwhile by saveNow is never written over by older contents.
    void writeQueued()
    {
        for (;;) {
            {
                std::unique_lock<std::mutex> guard(m_mutex);
                m_wake.wait(guard, [this] { return m_ending || anyQueued(); });
                if (!anyQueued())
                    return;
            }
            std::lock_guard<std::mutex> writing(m_fileMutex);
            std::string path;
            std::string bytes;
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                auto next = m_pending.begin();
                while (next != m_pending.end() && !next->second.queued)
                    ++next;
                if (next == m_pending.end())
                    continue;
                path = next->first;
                bytes = next->second.bytes;
                next->second.queued = false;
                m_writing = true;
            }
            writeSettingsFile(path, bytes);
            std::lock_guard<std::mutex> guard(m_mutex);
            m_writing = false;
            // Readers go back to the file once it holds the newest contents,
            // or once it refused them: what it holds is then what there is.
            const auto entry = m_pending.find(path);
            if (entry != m_pending.end() && !entry->second.queued)
                m_pending.erase(entry);
            m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::map<std::string, Pending> m_pending;
    bool m_writing = false;
    bool m_ending = false;
    std::thread m_writer;
    // Held while a file is written, by the writer and by saveNow.
    std::mutex m_fileMutex;
};

Saves& saves()
{
    static Saves instance;
    return instance;
}

}

bool pendingSettings(const char* path, std::string& bytes) { return path != nullptr && saves().pending(path, bytes); }

void queueSettingsSave(const char* path, std::string bytes)
{
    if (path != nullptr)
        saves().queue(path, std::move(bytes));
}

bool saveSettingsNow(const char* path, std::string bytes)
{
    return path != nullptr && saves().saveNow(path, std::move(bytes));
}

void finishSettingsSaves() { saves().finish(); }

void reportFailedSettingsSave(const char* path, const char* reason)
{
    DebugOutput("settings file %s could not be saved: %s\n", path != nullptr ? path : "(none)", reason);
}
