// The agent set's stored server list (passwords sealed) and the agent of
// the default recorder.
#include "recorder/KeloMultiAgent.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloAgentAccess.h"
#include "recorder/KeloServerList.h"
#include "recorder/PasswordSeal.h"
#include "recorder/SecretKeyFile.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace keloServerList;

// Without a path it writes to the file that LoadXMLConfig last read. The key is fetched before the
// document is built, so if there is none, nothing is written and a stored list stays as it is.
bool KeloMultiAgent::SaveXMLConfig(const char* path)
{
    const std::string target = path != nullptr ? path : m_strServerListPath;
    unsigned char key[kSecretKeyFileSize];
    if (target.empty() || !loadOrCreateSecretKey(m_strKeyFile.empty() ? secretKeyFilePath() : m_strKeyFile, key))
        return false;
    xmlNode* root = nullptr;
    xmlDoc* doc = newDocument("ZDocRoot", &root);
    for (auto& entry : m_KeloAgents) {
        KeloAgent* agent = entry.second;
        xmlNode* server = xmlNewChild(root, nullptr, X("KeloServer"), nullptr);
        // Taken for each agent in turn and released before the document is saved, so that file
        // access does not hold up the agent threads.
        QMutexLocker guard(&agent->m_dataMutex);
        xmlNewProp(server, X("id"), X(std::to_string(entry.first).c_str()));
        xmlNewProp(server, X("name"), X(KeloAgentAccess::serverName(agent).c_str()));
        xmlNewProp(server, X("modal"), X(KeloAgentAccess::model(agent).c_str()));
        xmlNewTextChild(server, nullptr, X("IPAddress"), X(agent->address().c_str()));
        xmlNewTextChild(server, nullptr, X("Port"), X(std::to_string(agent->port()).c_str()));
        xmlNewTextChild(server, nullptr, X("UserName"), X(agent->userName().c_str()));
        xmlNewTextChild(server, nullptr, X("Password"), X(sealPassword(key, agent->password()).c_str()));
    }
    memset(key, 0, sizeof key);
    return saveDocument(doc, target);
}

// Adds the stored recorders to the agents already present. The stored id is not read back:
// AddAgent finds the index by address, so the index file must be loaded first if the recorders are
// to keep their numbers.
bool KeloMultiAgent::LoadXMLConfig(const char* path)
{
    xmlNode* root = nullptr;
    xmlDoc* doc = readDocument(path, "ZDocRoot", &root);
    if (doc == nullptr)
        return false;
    // Remembered only after the document was read, so a failed load does not change where the next
    // save goes.
    m_strServerListPath = path;
    unsigned char key[kSecretKeyFileSize];
    // Without a key the list is still loaded, but its passwords are left empty.
    const bool haveKey = loadOrCreateSecretKey(m_strKeyFile.empty() ? secretKeyFilePath() : m_strKeyFile, key);
    const std::string defaultAddress = defaultSetting("default_recorder_address");
    unsigned port = 0;
    for (xmlNode* server = root->children; server != nullptr; server = server->next) {
        if (!named(server, "KeloServer"))
            continue;
        std::string address, user, password;
        for (xmlNode* child = server->children; child != nullptr; child = child->next) {
            if (named(child, "IPAddress"))
                address = textOf(child);
            else if (named(child, "Port"))
                port = static_cast<unsigned>(std::strtoul(textOf(child).c_str(), nullptr, 10));
            else if (named(child, "UserName"))
                user = textOf(child);
            else if (named(child, "Password") && haveKey && !openPassword(key, textOf(child), &password))
                DebugOutput("LoadXMLConfig--stored password does not verify\n");
        }
        // The default recorder's port follows the current web access port, whatever the file says;
        // other recorders keep the stored one.
        if (!defaultAddress.empty() && address == defaultAddress)
            port = static_cast<unsigned>(Get_Web_Access_Port());
        auto* agent = new KeloAgent(address.c_str(), port, user.c_str(), password.c_str());
        {
            QMutexLocker guard(&agent->m_dataMutex);
            KeloAgentAccess::serverName(agent) = attribute(server, "name");
        }
        // A second entry with the same address finds its index taken and is dropped, so the first
        // entry in the file wins.
        if (!AddAgent(agent).second)
            delete agent;
        std::fill(password.begin(), password.end(), '\0');
    }
    memset(key, 0, sizeof key);
    xmlFreeDoc(doc);
    return true;
}

// The default recorder's agent starts with an empty password. If its address already has an agent,
// for example from the stored list, that one stays and the new one is deleted.
void KeloMultiAgent::LoadDefaultConfig()
{
    const std::string address = defaultSetting("default_recorder_address");
    const std::string user = defaultSetting("default_recorder_user");
    auto* agent = new KeloAgent(address.c_str(), static_cast<unsigned>(Get_Web_Access_Port()), user.c_str(), "");
    if (!AddAgent(agent).second)
        delete agent;
}
