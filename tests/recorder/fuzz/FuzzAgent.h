#pragma once
// An agent that is never started, with count channel records, for the
// reply parsers to apply to.
#include "recorder/KeloAgent.h"
#include "recorder/KeloAgentAccess.h"

#include <QMutexLocker>

inline KeloAgent* makeFuzzAgent(int count)
{
    auto* agent = new KeloAgent("127.0.0.1", 80, "u", "p");
    QMutexLocker guard(&agent->m_dataMutex);
    KeloAgentAccess::remakeChannels(agent, count);
    return agent;
}
