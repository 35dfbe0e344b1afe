/*
 * Answers name queries by position: the channel number indexes the agent's record list, and the
 * text is copied while the agent's data mutex is held.
 */
#include "media/stream/AgentChannelNames.h"

#include "core/CharacterCut.h"

#include "recorder/KeloAgent.h"

#include <QMutexLocker>

#include <algorithm>
#include <climits>

AgentChannelNames::AgentChannelNames(KeloAgent* agent) : m_agent(agent) {}

void AgentChannelNames::setAgent(KeloAgent* agent) { m_agent = agent; }

KeloAgent* AgentChannelNames::agent() const { return m_agent.data(); }

bool AgentChannelNames::copyChannelName(int channel, char* buffer, size_t size) const
{
    KeloAgent* agent = m_agent.data();
    if (!agent || !buffer || size == 0 || channel < 0)
        return false;
    QMutexLocker guard(&agent->m_dataMutex);
    const auto& records = agent->m_vChannels;
    // A slot inside the list may still be null, so both cases answer false and leave the buffer
    // untouched.
    if (size_t(channel) >= records.size() || !records[size_t(channel)])
        return false;
    // The bounded copy takes an int, so a larger size_t is capped at INT_MAX instead of turning
    // negative.
    copyBoundedName(buffer, int(std::min<size_t>(size, INT_MAX)), records[size_t(channel)]->m_strName.c_str());
    return true;
}
