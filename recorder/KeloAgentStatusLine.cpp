// The status-line query of the status agent: recording, manual-recording and
// alarm states and the channel names.
#include "recorder/KeloAgent.h"
#include "recorder/KeloAgentAccess.h"

#include "core/DebugLog.h"
#include "recorder/AgentReplies.h"
#include "recorder/AgentRequests.h"
#include "recorder/CHttpTran.h"
#include "recorder/ProtocolTimers.h"

#include <QMutexLocker>
#include <cstring>
#include <strings.h>

namespace {

// Polls the recorder's status line and channel names, then its server name, and reports what
// changed. GetServerStatus parses the digit line into StatusDigits, and the apply functions store
// digits and names under the data mutex, setting m_bChanged on records that differ. A second
// connection fetches the first line of the initial information for the server name. The last step
// turns the m_bChanged marks into the caller's flags and clears them, so a call that fails earlier
// leaves its marks for the next one that succeeds.
constexpr int kStatusLineMaximum = KeloAgent::kReplyBufferSize - 1;
constexpr int kMaxAnnounced = 999;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

const char* const kRunErrors[5] = {
    "GetServerStatus-Get recording status error\n",
    "GetServerStatus-Get manual recording status error\n",
    "GetServerStatus-Get event installation list error\n",
    "GetServerStatus-Get event trigger list error\n",
    "GetServerStatus-Get access right error\n",
};

// Runs 2 and 4 have no field here and are dropped. A digit equal to the stored one does not mark
// the record.
void storeDigit(KeloChannelStatus* record, int run, unsigned char value)
{
    unsigned char* field = run == 0 ? &record->m_byRecording
        : run == 1                  ? &record->m_byManualRecording
        : run == 3                  ? &record->m_byAlarmInput
                                    : nullptr;
    if (field != nullptr && *field != value) {
        *field = value;
        record->m_bChanged = true;
    }
}

}

// Expects three decimal digits for the count, then five runs with one hex digit per channel.
// "0021001" gives count 2, run 0 as 1,0 and run 1 as 0,1; run 2 finds no digit and becomes
// failedRun.
void parseStatusDigitLine(const char* line, StatusDigits* digits)
{
    *digits = StatusDigits();
    for (int i = 0; i < 3; ++i) {
        // Also ends at the terminator, so a line shorter than three characters is not read past
        // its end.
        if (line[i] < '0' || line[i] > '9')
            return;
    }
    const int announced = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
    digits->countOk = true;
    digits->count = announced > ProtocolCounts::kMaxChannels ? ProtocolCounts::kMaxChannels : announced;
    const char* at = line + 3;
    for (int run = 0; run < 5; ++run) {
        // Walks by the announced number, not the capped count: each run has that many digits in
        // the line, and a smaller step would start the next run in the wrong place.
        for (int k = 0; k < announced && announced <= kMaxAnnounced; ++k) {
            int value = hexValue(*at);
            if (value < 0)
                break;
            digits->runs[run].push_back(static_cast<unsigned char>(value));
            ++at;
        }
        if (static_cast<int>(digits->runs[run].size()) < announced) {
            digits->failedRun = run;
            return;
        }
    }
}

bool applyStatusDigits(KeloAgent* agent, const StatusDigits& digits)
{
    QMutexLocker guard(&agent->m_dataMutex);
    if (!digits.countOk) {
        DebugOutput("GetServerStatus-Get Camera number error\n");
        return false;
    }
    KeloAgentAccess::setChannelCount(agent, digits.count);
    // Without a count from the details the status line sizes the records:
    // each camera it names gets one (none is taken away).
    if (!KeloAgentAccess::detailsNamedCount(agent))
        KeloAgentAccess::addChannels(agent, digits.count);
    // Taken after addChannels, which may have made more records.
    const size_t records = agent->m_vChannels.size();
    for (int run = 0; run < 5; ++run) {
        for (size_t k = 0; k < digits.runs[run].size() && k < records; ++k)
            storeDigit(agent->m_vChannels[k], run, digits.runs[run][k]);
        // Tested after storing, so the earlier runs and the digits found in the failed one are
        // kept although the result is false.
        if (digits.failedRun == run) {
            DebugOutput("%s", kRunErrors[run]);
            return false;
        }
    }
    return true;
}

// An empty name, such as one from a line that was not received, leaves the stored name alone.
void applyChannelNames(KeloAgent* agent, const std::vector<std::string>& names)
{
    QMutexLocker guard(&agent->m_dataMutex);
    for (size_t n = 0; n < names.size() && n < agent->m_vChannels.size(); ++n) {
        KeloChannelStatus* record = agent->m_vChannels[n];
        if (!names[n].empty() && (record->m_strName.empty() || record->m_strName != names[n])) {
            record->m_strName = names[n];
            record->m_bChanged = true;
        }
    }
}

bool KeloAgent::GetServerStatus(KeloAgent* agent, bool* serverChanges, bool* anyChange)
{
    CHttpTran tran(&agent->m_nStop);
    if (!agent->openQuery(tran, AgentRequest::StatusLine)) {
        DebugOutput("GetServerStatus--xConnectNotifyService failed\n");
        tran.SpeedClose(10000);
        return false;
    }
    std::string line(kStatusLineMaximum + 1, '\0');
    unsigned long budget = protocolTimers().statusLineBudgetMs;
    // The first four lines are read only to get past them; the fifth holds the digits.
    for (int i = 0; i < 4; ++i)
        tran.ReadLine(line.data(), kStatusLineMaximum, &budget, nullptr);
    // Without this, a fifth read that stores nothing would leave the fourth line to be parsed as
    // digits. An empty line fails the count check instead.
    line[0] = '\0';
    tran.ReadLine(line.data(), kStatusLineMaximum, &budget, nullptr);
    StatusDigits digits;
    parseStatusDigitLine(line.c_str(), &digits);
    if (!applyStatusDigits(agent, digits)) {
        tran.SpeedClose(10000);
        return false;
    }

    std::vector<std::string> names(static_cast<size_t>(digits.count));
    for (int n = 0; n < digits.count; ++n) {
        // Each name starts with a fresh budget, so a slow line does not shorten the time for those
        // after it.
        unsigned long nameBudget = protocolTimers().statusNameLineBudgetMs;
        int count = tran.ReadLine(line.data(), kStatusLineMaximum, &nameBudget, nullptr);
        // Cuts line ends off the name: "Door" and a newline give a count of 5, which drops to 4.
        while (count > 0 && line[static_cast<size_t>(count) - 1] == '\n')
            --count;
        names[static_cast<size_t>(n)].assign(line.data(), static_cast<size_t>(count));
    }
    applyChannelNames(agent, names);
    tran.SpeedClose(10000);

    if (!agent->openQuery(tran, AgentRequest::InitInfo)) {
        DebugOutput("GetServerStatus--xConnectNotifyService failed\n");
        tran.SpeedClose(10000);
        return false;
    }
    char first[1024];
    int length = 1023;
    unsigned long initBudget = protocolTimers().initInfoBudgetMs;
    std::string key, value;
    if (tran.AdvReadLine(first, &length, &initBudget) == CHttpTran::LineOk)
        splitInitInfoLine(first, length + 1, &key, &value);
    tran.SpeedClose(10000);

    QMutexLocker guard(&agent->m_dataMutex);
    std::string& name = KeloAgentAccess::serverName(agent);
    // If the line was not read, key is empty and fails this test, so the known name stays.
    if (strcasecmp(key.c_str(), "server name") == 0 && !value.empty() && name != value) {
        if (serverChanges != nullptr)
            serverChanges[0] = true;
        if (anyChange != nullptr)
            *anyChange = true;
        name = value;
        Set_Server_Name(value.c_str());
    }
    for (KeloChannelStatus* record : agent->m_vChannels) {
        if (!record->m_bChanged)
            continue;
        if (record->m_nChannelIndex < ProtocolCounts::kMaxChannels) {
            if (serverChanges != nullptr)
                serverChanges[1 + record->m_nChannelIndex] = true;
            if (anyChange != nullptr)
                *anyChange = true;
        }
        // Cleared even when the caller passed no pointers or the index is beyond the limit, so a
        // change is not reported again next time.
        record->m_bChanged = false;
    }
    return true;
}
