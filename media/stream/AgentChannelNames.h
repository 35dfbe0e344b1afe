#pragma once
// The channel names of a status agent as the tiles' (and the camera tree's)
// name source. The name is copied out of the channel record under the
// agent's data mutex, so no record pointer outlives the call. The agent is
// held weakly: once it is deleted the source answers like an empty list.
// Asked in the GUI thread, where agents are made and deleted.

#include "media/stream/ChannelNameSource.h"

#include <QPointer>

class KeloAgent;

class AgentChannelNames : public ChannelNameSource {
public:
    explicit AgentChannelNames(KeloAgent* agent = nullptr);

    void setAgent(KeloAgent* agent);
    KeloAgent* agent() const;

    bool copyChannelName(int channel, char* buffer, size_t size) const override;

private:
    QPointer<KeloAgent> m_agent;
};
