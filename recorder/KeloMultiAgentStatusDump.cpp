// The agent set's status dump: each recorder's state and cameras as XML.
#include "recorder/KeloMultiAgent.h"

#include "recorder/KeloAgent.h"
#include "recorder/KeloAgentAccess.h"
#include "recorder/KeloChannelStatus.h"
#include "recorder/KeloServerList.h"

#include <QMutexLocker>

using namespace keloServerList;

// Needs a path of its own and does not fall back to a remembered one. The server password is not
// written.
bool KeloMultiAgent::DumpCurrentStatus(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    xmlNode* root = nullptr;
    xmlDoc* doc = newDocument("KeloAgent", &root);
    for (auto& entry : m_KeloAgents) {
        KeloAgent* agent = entry.second;
        // Held while this agent's values and channel records are read, because its thread may
        // change them. It is released at the end of each pass, so no agent is blocked while the
        // file is saved. The accessors called below must not lock this mutex themselves, since a
        // plain QMutex cannot be locked twice by one thread.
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
            // GetCameraUrl stores its result in the record, which is one more reason for holding
            // the lock.
            xmlNewTextChild(camera, nullptr, X("url"), X(record->GetCameraUrl().c_str()));
            xmlNewTextChild(camera, nullptr, X("umsid"), X(record->m_strUmsid.c_str()));
            xmlNewTextChild(camera, nullptr, X("user"), X(record->m_strCameraUser.c_str()));
            // Two separate bits of the same byte: a value of 5 gives Yes for both, 4 only for
            // recording and 1 only for alarm.
            xmlNewTextChild(camera, nullptr, X("recording"), X((record->m_byRecording & 4) ? "Yes" : "No"));
            xmlNewTextChild(camera, nullptr, X("alarm"), X((record->m_byRecording & 1) ? "Yes" : "No"));
        }
    }
    return saveDocument(doc, path);
}
