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
    // Under the data mutex.
    static void setChannelCount(KeloAgent* agent, int count)
    {
        agent->m_nChannelCount.store(count);
        agent->m_bChannelCountRead.store(true);
    }
    // Under the data mutex: whether the last reading named the count.
    static void setChannelCountRead(KeloAgent* agent, bool read) { agent->m_bChannelCountRead.store(read); }
    // Under the data mutex: the details named this count whole.
    static void setDetailsCount(KeloAgent* agent, int count) { agent->m_nDetailsCount = count; }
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
