/*
 * Keeps one status agent per recorder address and starts, stops and deletes them as a group.
 * AddAgent gives each agent its server index from the static address list, which all
 * KeloMultiAgent objects share, and the map then owns the agent. The event receiver is handed over
 * at that moment, so it must be set before agents are added.
 */
#include "recorder/KeloMultiAgent.h"

#include "core/DebugLog.h"
#include "recorder/KeloAgent.h"

std::map<int, std::string> KeloMultiAgent::m_sSrvIndexList;
std::string KeloMultiAgent::m_strXMLIndexFile;

// m_current can be set from m_KeloAgents only because the map is declared before it in the class.
KeloMultiAgent::KeloMultiAgent() : m_current(m_KeloAgents.end()) {}

KeloMultiAgent::~KeloMultiAgent() { Empty(); }

void KeloMultiAgent::setEventReceiver(QObject* receiver) { m_pReceiver = receiver; }

// Replaces the whole shared list with this single entry; a null address is stored as empty text.
bool KeloMultiAgent::SetServerIndex(unsigned index, const char* address)
{
    m_sSrvIndexList.clear();
    m_sSrvIndexList[static_cast<int>(index)] = address != nullptr ? address : "";
    return true;
}

bool KeloMultiAgent::LoadXMLConfig(const char* address, unsigned port, const char* user, const char* password)
{
    // An address that already has an agent keeps it: the new one is deleted, and the result is
    // still true.
    auto* agent = new KeloAgent(address, port, user, password);
    if (!AddAgent(agent).second)
        delete agent;
    return true;
}

// The agent belongs to the map only if second is true; otherwise the caller must delete it. A
// known address keeps its index, and a new one gets the lowest free number, so with 0 and 2 taken
// it becomes 1.
std::pair<KeloMultiAgent::AgentMap::iterator, bool> KeloMultiAgent::AddAgent(KeloAgent* agent)
{
    int index = -1;
    for (const auto& entry : m_sSrvIndexList) {
        if (entry.second == agent->address()) {
            index = entry.first;
            break;
        }
    }
    if (index < 0) {
        index = 0;
        while (m_sSrvIndexList.count(index) != 0)
            ++index;
        m_sSrvIndexList[index] = agent->address();
    }
    auto result = m_KeloAgents.insert({index, agent});
    if (result.second) {
        agent->setServerIndex(index);
        agent->setEventReceiver(m_pReceiver);
    }
    return result;
}

void KeloMultiAgent::StartService()
{
    if (m_KeloAgents.empty())
        return;
    DebugOutput("m_KeloAgents.size()=[%d]\n", static_cast<int>(m_KeloAgents.size()));
    for (auto& entry : m_KeloAgents) {
        KeloAgent* agent = entry.second;
        if (agent->isRunningFlag() || agent->isRunning())
            continue;
        DebugOutput("start media process thread\n");
        agent->startProcess();
    }
}

void KeloMultiAgent::StopService()
{
    for (auto& entry : m_KeloAgents) {
        if (entry.second->isRunningFlag() || entry.second->isRunning())
            entry.second->stopProcess();
    }
}

void KeloMultiAgent::Empty()
{
    for (auto& entry : m_KeloAgents)
        delete entry.second;
    m_KeloAgents.clear();
    // Clearing the map invalidates iterators to its elements, so m_current must be set back.
    m_current = m_KeloAgents.end();
}
