#pragma once
// Runs the program's debug log into a temporary Log folder of its own, for
// tests that link only the Qt-free libraries: no application folder and no
// AppPaths, the folder is handed to the log directly. One at a time.

#include "core/DebugLog.h"
#include "tests/support/LogFolderReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <string>

struct TemporaryLogFolder {
    QTemporaryDir folder;
};

class LogFolderCapture : private TemporaryLogFolder, public LogFolderReader {
public:
    LogFolderCapture() : LogFolderReader(folder.path())
    {
        path() = QFile::encodeName(folder.path()).toStdString();
        m_previous = DebugOutput_SetFolderSource(&logFolder);
        DebugOutput_Start();
    }
    ~LogFolderCapture()
    {
        DebugOutput_End();
        DebugOutput_SetFolderSource(m_previous);
    }
    LogFolderCapture(const LogFolderCapture&) = delete;
    LogFolderCapture& operator=(const LogFolderCapture&) = delete;

private:
    static std::string& path()
    {
        static std::string current;
        return current;
    }
    static bool logFolder(char* out, int size)
    {
        if (path().empty() || path().size() >= size_t(size))
            return false;
        std::memcpy(out, path().c_str(), path().size() + 1);
        return true;
    }

    DebugLogFolderSource m_previous = nullptr;
};
