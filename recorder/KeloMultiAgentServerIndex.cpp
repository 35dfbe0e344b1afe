// The agent set's index file: which server index each recorder address has.
#include "recorder/KeloMultiAgent.h"

#include "recorder/KeloServerList.h"

#include <cstdlib>

using namespace keloServerList;

bool KeloMultiAgent::SaveServerIndex(const char* path)
{
    // Without a path the file named in the last LoadServerIndex call is written.
    const std::string target = path != nullptr ? path : m_strXMLIndexFile;
    if (target.empty())
        return false;
    xmlNode* root = nullptr;
    xmlDoc* doc = newDocument("ZDocRoot", &root);
    xmlNode* list = xmlNewChild(root, nullptr, X("Indexlist"), nullptr);
    for (const auto& entry : m_sSrvIndexList) {
        // xmlNewTextChild escapes characters such as & in the text, which xmlNewChild does not.
        xmlNode* item = xmlNewTextChild(list, nullptr, X("SrvIndex"), X(entry.second.c_str()));
        xmlNewProp(item, X("id"), X(std::to_string(entry.first).c_str()));
    }
    return saveDocument(doc, target);
}

bool KeloMultiAgent::LoadServerIndex(const char* path)
{
    // Remembered before reading, so a later save without a path creates the file even if it did
    // not exist yet.
    m_strXMLIndexFile = path != nullptr ? path : "";
    xmlNode* root = nullptr;
    xmlDoc* doc = readDocument(path, "ZDocRoot", &root);
    if (doc == nullptr)
        return false;
    for (xmlNode* list = root->children; list != nullptr; list = list->next) {
        if (!named(list, "Indexlist"))
            continue;
        // Cleared only once a list element is found, so an unreadable file or one without such an
        // element leaves the present indexes as they were.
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

// Sets only index 0; entries under other indexes stay.
void KeloMultiAgent::LoadDefaultServer() { m_sSrvIndexList[0] = defaultSetting("default_recorder_address"); }
