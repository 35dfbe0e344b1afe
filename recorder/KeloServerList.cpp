// The agent set's stored server list, index file, status dump and default
// recorder.
#include "recorder/KeloMultiAgent.h"

#include "core/SessionGlobals.h"
#include "core/AtomicFile.h"
#include "core/DebugLog.h"
#include "core/XmlConfig.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloAgentAccess.h"
#include "recorder/PasswordSeal.h"
#include "recorder/SecretKeyFile.h"

#include <QMutexLocker>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
const char kGroup[] = "monitor_setting";

const xmlChar* X(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

std::string textOf(xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content != nullptr ? reinterpret_cast<char*>(content) : "";
    xmlFree(content);
    return text;
}

std::string attribute(xmlNode* node, const char* name, bool* present = nullptr)
{
    xmlChar* value = xmlGetProp(node, X(name));
    if (present != nullptr)
        *present = value != nullptr;
    std::string text = value != nullptr ? reinterpret_cast<char*>(value) : "";
    xmlFree(value);
    return text;
}

bool named(xmlNode* node, const char* name)
{
    return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, X(name)) == 0;
}

xmlDoc* newDocument(const char* rootName, xmlNode** root)
{
    xmlDoc* doc = xmlNewDoc(X("1.0"));
    *root = xmlNewNode(nullptr, X(rootName));
    xmlNewProp(*root, X("version"), X("0.1"));
    xmlDocSetRootElement(doc, *root);
    return doc;
}

bool saveDocument(xmlDoc* doc, const std::string& path)
{
    xmlChar* data = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &data, &size, "UTF-8", 1);
    bool ok = data != nullptr && writeFileAtomically(path.c_str(), reinterpret_cast<const char*>(data), static_cast<size_t>(size));
    xmlFree(data);
    xmlFreeDoc(doc);
    return ok;
}

xmlDoc* readDocument(const char* path, const char* rootName, xmlNode** root)
{
    if (path == nullptr || path[0] == '\0')
        return nullptr;
    xmlDoc* doc = xmlReadFile(path, nullptr, kParseOptions);
    if (doc == nullptr)
        return nullptr;
    *root = xmlDocGetRootElement(doc);
    if (*root == nullptr || !named(*root, rootName)) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    return doc;
}

std::string defaultSetting(const char* key)
{
    char value[128];
    xmlcfg_get_str(xmlcfg_settings_file().constData(), "", value, sizeof value, kGroup, key);
    return value;
}

}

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

bool KeloMultiAgent::LoadXMLConfig(const char* path)
{
    xmlNode* root = nullptr;
    xmlDoc* doc = readDocument(path, "ZDocRoot", &root);
    if (doc == nullptr)
        return false;
    m_strServerListPath = path;
    unsigned char key[kSecretKeyFileSize];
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
        if (!defaultAddress.empty() && address == defaultAddress)
            port = static_cast<unsigned>(Get_Web_Access_Port());
        auto* agent = new KeloAgent(address.c_str(), port, user.c_str(), password.c_str());
        {
            QMutexLocker guard(&agent->m_dataMutex);
            KeloAgentAccess::serverName(agent) = attribute(server, "name");
        }
        if (!AddAgent(agent).second)
            delete agent;
        std::fill(password.begin(), password.end(), '\0');
    }
    memset(key, 0, sizeof key);
    xmlFreeDoc(doc);
    return true;
}

bool KeloMultiAgent::SaveServerIndex(const char* path)
{
    const std::string target = path != nullptr ? path : m_strXMLIndexFile;
    if (target.empty())
        return false;
    xmlNode* root = nullptr;
    xmlDoc* doc = newDocument("ZDocRoot", &root);
    xmlNode* list = xmlNewChild(root, nullptr, X("Indexlist"), nullptr);
    for (const auto& entry : m_sSrvIndexList) {
        xmlNode* item = xmlNewTextChild(list, nullptr, X("SrvIndex"), X(entry.second.c_str()));
        xmlNewProp(item, X("id"), X(std::to_string(entry.first).c_str()));
    }
    return saveDocument(doc, target);
}

bool KeloMultiAgent::LoadServerIndex(const char* path)
{
    m_strXMLIndexFile = path != nullptr ? path : "";
    xmlNode* root = nullptr;
    xmlDoc* doc = readDocument(path, "ZDocRoot", &root);
    if (doc == nullptr)
        return false;
    for (xmlNode* list = root->children; list != nullptr; list = list->next) {
        if (!named(list, "Indexlist"))
            continue;
        m_sSrvIndexList.clear();
        int index = 0;
        for (xmlNode* item = list->children; item != nullptr; item = item->next) {
            if (!named(item, "SrvIndex"))
                continue;
            bool present = false;
            const std::string id = attribute(item, "id", &present);
            if (present)
                index = std::atoi(id.c_str());
            m_sSrvIndexList[index] = textOf(item);
        }
    }
    xmlFreeDoc(doc);
    return true;
}

bool KeloMultiAgent::DumpCurrentStatus(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    xmlNode* root = nullptr;
    xmlDoc* doc = newDocument("KeloAgent", &root);
    for (auto& entry : m_KeloAgents) {
        KeloAgent* agent = entry.second;
        QMutexLocker guard(&agent->m_dataMutex);
        xmlNode* server = xmlNewChild(root, nullptr, X("KeloServer"), nullptr);
        xmlNewProp(server, X("id"), X(std::to_string(entry.first).c_str()));
        xmlNewProp(server, X("name"), X(KeloAgentAccess::serverName(agent).c_str()));
        xmlNewProp(server, X("modal"), X(KeloAgentAccess::model(agent).c_str()));
        xmlNewTextChild(server, nullptr, X("Monitoring"), X(agent->isRunningFlag() ? "Yes" : "No"));
        xmlNewTextChild(server, nullptr, X("Connected"), X(agent->isConnected() ? "Yes" : "No"));
        xmlNewTextChild(server, nullptr, X("IPAddress"), X(agent->address().c_str()));
        xmlNewTextChild(server, nullptr, X("Port"), X(std::to_string(agent->port()).c_str()));
        xmlNewTextChild(server, nullptr, X("UserName"), X(agent->userName().c_str()));
        for (KeloChannelStatus* record : agent->m_vChannels) {
            xmlNode* camera = xmlNewChild(server, nullptr, X("Camera"), nullptr);
            xmlNewProp(camera, X("id"), X(std::to_string(record->m_nChannelIndex).c_str()));
            xmlNewProp(camera, X("name"), X(record->m_strName.c_str()));
            xmlNewTextChild(camera, nullptr, X("url"), X(record->GetCameraUrl().c_str()));
            xmlNewTextChild(camera, nullptr, X("umsid"), X(record->m_strUmsid.c_str()));
            xmlNewTextChild(camera, nullptr, X("user"), X(record->m_strCameraUser.c_str()));
            xmlNewTextChild(camera, nullptr, X("recording"), X((record->m_byRecording & 4) ? "Yes" : "No"));
            xmlNewTextChild(camera, nullptr, X("alarm"), X((record->m_byRecording & 1) ? "Yes" : "No"));
        }
    }
    return saveDocument(doc, path);
}

void KeloMultiAgent::LoadDefaultServer()
{
    m_sSrvIndexList[0] = defaultSetting("default_recorder_address");
}

void KeloMultiAgent::LoadDefaultConfig()
{
    const std::string address = defaultSetting("default_recorder_address");
    const std::string user = defaultSetting("default_recorder_user");
    auto* agent = new KeloAgent(address.c_str(), static_cast<unsigned>(Get_Web_Access_Port()), user.c_str(), "");
    if (!AddAgent(agent).second)
        delete agent;
}
