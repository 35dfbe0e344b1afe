#pragma once
// Waits until the simulator has logged count requests whose path starts
// with pathPrefix, while the calling thread goes on handling its events.
// RecorderSim::waitForRequests blocks its caller: on the GUI thread that
// would show in a GUI-thread gap probe as the program's own hold-up.

#include "RecorderSim.h"

#include <QTest>

inline bool requestsArrive(const recsim::RecorderSim& sim, const QByteArray& pathPrefix, int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return sim.requests(pathPrefix).size() >= count; }, timeoutMs);
}
