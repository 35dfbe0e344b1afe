// Initial status reading of a 16-channel recorder simulator on loopback.
#include "RecorderSim.h"

#include "core/BoundedText.h"
#include "core/SessionGlobals.h"
#include "recorder/KeloAgent.h"
#include "recorder/KeloMultiAgent.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    recsim::RecorderSim sim;
    if (!sim.start(0)) {
        fprintf(stderr, "cannot start the recorder simulator\n");
        return 1;
    }
    sim.setCredentials("admin", "bench-pw");
    sim.setChannelCount(16);
    copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, "127.0.0.1");
    szNvrPort.store(sim.port());

    std::vector<double> times;
    for (int round = 0; round < 10; ++round) {
        KeloMultiAgent set;
        set.SetServerIndex(0, "127.0.0.1");
        set.LoadXMLConfig("127.0.0.1", sim.port(), "admin", "bench-pw");
        KeloAgent* agent = set.m_KeloAgents.begin()->second;
        // Started after the configuration is loaded and before the service starts, so loading is
        // left out of the figure and start-up is counted.
        QElapsedTimer clock;
        clock.start();
        set.StartService();
        // Polls every 200 microseconds, which limits how finely the time is resolved. After 10 s
        // the wait ends anyway and the round enters the list as about 10000 ms.
        while (!agent->isConnected() && clock.elapsed() < 10000)
            QThread::usleep(200);
        times.push_back(clock.nsecsElapsed() / 1e6);
        set.StopService();
    }
    // Ten sorted samples put the best first and the worst last; index 10 / 2 = 5 is the upper of
    // the two middle ones.
    std::sort(times.begin(), times.end());
    printf("initial status reading, 16 channels, loopback: median %.1f ms, best %.1f ms, worst %.1f ms\n",
           times[times.size() / 2], times.front(), times.back());
    return 0;
}
