// The stored server list and the server index file, read from the same
// bytes (both have the root element ZDocRoot), with a settings file that
// names a default recorder and a key file with a known key, so that sealed
// passwords in the seeds open.
#include "FuzzFolder.h"
#include "core/AppPaths.h"
#include "core/SessionGlobals.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloMultiAgent.h"
#include "recorder/SecretKeyFile.h"

#include <QString>
#include <filesystem>
#include <string>

namespace {

const std::string& keyFile()
{
    static const std::string path = [] {
        std::filesystem::create_directories(FuzzFolder::file("bin"));
        std::filesystem::create_directories(FuzzFolder::file("Config"));
        AppPaths::setAppDirOverride(QString::fromStdString(FuzzFolder::file("bin")));
        const char settings[] =
            "<?xml version=\"1.0\"?>\n<monitor_setting><default_recorder_address>10.0.0.1</default_recorder_address>"
            "</monitor_setting>\n";
        FuzzFolder::write("Config/pomix.xml", reinterpret_cast<const uint8_t*>(settings), sizeof settings - 1);
        uint8_t key[kSecretKeyFileSize];
        for (int i = 0; i < kSecretKeyFileSize; ++i)
            key[i] = static_cast<uint8_t>(i);
        szNvrPort.store(8080);
        return FuzzFolder::write("Config/fuzz.key", key, sizeof key);
    }();
    return path;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& key = keyFile();
    const std::string path = FuzzFolder::write("servers.xml", data, size);
    KeloMultiAgent::m_sSrvIndexList.clear();
    KeloMultiAgent agents;
    agents.setKeyFilePath(key);
    agents.LoadServerIndex(path.c_str());
    agents.LoadXMLConfig(path.c_str());
    // Every agent sits at the index that names its address.
    for (const auto& [index, agent] : agents.m_KeloAgents) {
        const auto named = KeloMultiAgent::m_sSrvIndexList.find(index);
        if (agent->serverIndex() != index || named == KeloMultiAgent::m_sSrvIndexList.end()
            || named->second != agent->address())
            __builtin_trap();
    }
    KeloMultiAgent::m_sSrvIndexList.clear();
    KeloMultiAgent::m_strXMLIndexFile.clear();
    return 0;
}
