#pragma once
// Inside access to an agent for the reply functions of the status queries
// (and for tests that prepare an agent's state). Callers hold the agent's
// data mutex where a function says so.
#include "recorder/AgentReplies.h"
#include "recorder/KeloAgent.h"

#include "core/SessionGlobals.h"

struct KeloAgentAccess {
    // Under the data mutex.
    static void applyIdentity(KeloAgent* agent, const InitInfoReply& reply)
    {
        if (reply.hasName) {
            agent->m_strServerName = reply.name;
            Set_Server_Name(reply.name.c_str());
        }
        if (reply.hasVersion) {
            agent->m_strVersion = reply.version;
            Set_System_Version(reply.version.c_str());
        }
        if (reply.hasBuild) {
            agent->m_strBuild = reply.build;
            Set_Build_Number(reply.build.c_str());
        }
    }
    // Under the data mutex.
    static void remakeChannels(KeloAgent* agent, int count) { agent->remakeChannels(count); }
    // Under the data mutex: a reply named this count (a new reading).
    static void setChannelCount(KeloAgent* agent, int count) { agent->publishCount(count, true); }
    // Under the data mutex: records added up to count.
    static void addChannels(KeloAgent* agent, int count) { agent->addChannels(count); }
    // Under the data mutex: whether details read whole named a count.
    static bool detailsNamedCount(const KeloAgent* agent) { return agent->m_nDetailsCount >= 0; }
    // Under the data mutex: a reply set the count and whether it named it.
    static void publishCount(KeloAgent* agent, int count, bool read) { agent->publishCount(count, read); }
    // Under the data mutex: details read whole, with the count they named
    // (-1: none); the count itself and its reading are set apart. Counts
    // the details that differ from the last ones read whole.
    static void setDetailsRead(KeloAgent* agent, const InitInfoReply& reply)
    {
        agent->m_bDetailsRead = true;
        if (reply.hasChannelCount)
            agent->m_nDetailsCount = reply.channelCount;
        if (agent->m_pLastDetails && *agent->m_pLastDetails == reply)
            return;
        agent->m_pLastDetails = std::make_unique<InitInfoReply>(reply);
        ++agent->m_nDetailsChanges;
    }

    // Under the data mutex.
    static std::string& serverName(KeloAgent* agent) { return agent->m_strServerName; }
    static int* stopFlag(KeloAgent* agent) { return &agent->m_nStop; }
    static bool openQuery(KeloAgent* agent, CHttpTran& tran, AgentRequest kind) { return agent->openQuery(tran, kind); }
    // One cycle's notification lines from tran (see KeloAgent::readNotifyLines).
    static int readNotifyLines(KeloAgent* agent, CHttpTran* tran, bool* changed, bool* reread)
    {
        return agent->readNotifyLines(tran, changed, reread);
    }
    // Under the data mutex.
    static std::string& model(KeloAgent* agent) { return agent->m_strModel; }
};
