#pragma once
// A recorder simulator on loopback in its own thread, with the session's
// login values pointing at it.
#include "RecorderSim.h"

#include "core/BoundedText.h"
#include "core/SessionGlobals.h"
#include "recorder/CHttpTran.h"
#include "recorder/ProtocolTimersTestHook.h"

#include <QTest>
#include <cstring>

namespace simfixture {

inline const char kUser[] = "admin";
inline const char kPassword[] = "S3cret-pw";

// Timers short enough for tests; cycles still cover several line slices.
inline ProtocolTimers shortTimers()
{
    ProtocolTimers timers;
    timers.notifyRequestBudgetMs = 3000;
    timers.listingRequestBudgetMs = 3000;
    timers.listingBodyBudgetMs = 2000;
    timers.xmlHeaderLineBudgetMs = 1000;
    timers.xmlBodyBudgetMs = 2000;
    timers.xmlRetryPauseMs = 20;
    timers.statusLineBudgetMs = 2000;
    timers.statusNameLineBudgetMs = 500;
    timers.initInfoBudgetMs = 500;
    timers.notifyLineBudgetMs = 250;
    timers.agentCycleWaitMs = 100;
    timers.agentRetryWaitMs = 100;
    return timers;
}

inline void setLogin(const char* host, int port, const char* user, const char* password)
{
    copyBounded(szNvrIpAddr, sizeof szNvrIpAddr, host);
    szNvrPort.store(port);
    copyBounded(szLoginUser, sizeof szLoginUser, user);
    copyBounded(szLoginPass, sizeof szLoginPass, password);
}

// The recorder's answer to the next command `verb` held for delayMs.
inline recsim::Fault slowReply(const QByteArray& verb, int delayMs)
{
    recsim::Fault fault;
    fault.verb = verb;
    fault.delayMs = delayMs;
    fault.times = 1;
    return fault;
}

// Starts the simulator with channels channels and logs the session in to it.
inline bool startSim(recsim::RecorderSim& sim, int channels)
{
    if (!sim.start(0))
        return false;
    sim.setCredentials(kUser, kPassword);
    sim.setChannelCount(channels);
    sim.setServerName("SIM-NVR");
    sim.setModel("DE-9000");
    setLogin("127.0.0.1", sim.port(), kUser, kPassword);
    return true;
}

inline QByteArray authToken(const char* user = kUser, const char* password = kPassword)
{
    char text[256];
    CHttpTran::EncodeBase64AuthData(user, password, text, sizeof text);
    return text;
}

}
