#pragma once
// The set of status agents of the live window: agents by server index, the
// shared index of recorder addresses, and starting and stopping the agent
// threads.
#include <QObject>
#include <map>
#include <memory>
#include <string>
#include <utility>

class KeloAgent;

class KeloMultiAgent : public QObject {
public:
    using AgentMap = std::map<int, KeloAgent*>;

    KeloMultiAgent();
    ~KeloMultiAgent() override;

    bool SetServerIndex(unsigned index, const char* address);
    bool LoadXMLConfig(const char* address, unsigned port, const char* user, const char* password);
    std::pair<AgentMap::iterator, bool> AddAgent(KeloAgent* agent);
    void StartService();
    void StopService();
    void Empty();

    // Agents made from now on post their events to receiver.
    void setEventReceiver(QObject* receiver);

    // Stored server list, index file and status dump. Passwords in the
    // list are sealed with the key of secretKeyFilePath() (tests may name
    // another key file); the default recorder comes from the settings.
    bool LoadXMLConfig(const char* path);
    bool SaveXMLConfig(const char* path);
    bool LoadServerIndex(const char* path);
    bool SaveServerIndex(const char* path);
    bool DumpCurrentStatus(const char* path);
    void LoadDefaultServer();
    void LoadDefaultConfig();
    void setKeyFilePath(const std::string& path) { m_strKeyFile = path; }

    AgentMap m_KeloAgents;
    AgentMap::iterator m_current;
    static std::map<int, std::string> m_sSrvIndexList;
    static std::string m_strXMLIndexFile;

private:
    std::string m_strServerListPath;
    std::string m_strKeyFile;
    QObject* m_pReceiver = nullptr;
};
