#pragma once
// The recorder's side of the shift soak: one fault at a time through the
// simulator's scenario faults, held for a while and then ended. Each
// episode returns what went wrong in it (empty when the program came
// through), the caller then checks that the screen works again.

#include "ShiftContext.h"

#include <QString>

#include <functional>

class RecorderFaults {
public:
    // prepareChannels sets the simulator's channels up again after a
    // change of their count.
    RecorderFaults(ShiftContext& context, std::function<void(recsim::RecorderSim&)> prepareChannels);

    // One fault at random, begun, held and ended; its name.
    QString randomEpisode(QString* failure);

    // Ends whatever fault is still on (the end of the run).
    void clearAll();

private:
    struct Episode {
        const char* name;
        std::function<QString()> run;
    };
    QList<Episode> episodes();

    QString dropConnections();
    QString stallStreams();
    QString trickle();
    QString junk();
    QString hugeReplies();
    QString refusedOpensAndGets();
    QString unreachable();
    QString changedPassword();
    QString changedChannelCount();

    // Holds the fault between lowMs and highMs; false when the program ended.
    bool holdFault(int lowMs, int highMs);

    ShiftContext& m_context;
    std::function<void(recsim::RecorderSim&)> m_prepareChannels;
};
