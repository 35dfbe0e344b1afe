/*
 * Resolves a name on a detached thread and passes the answer back through a LookupState that both
 * sides own. The worker fills the state once and signals it; the caller sleeps in short slices and
 * leaves on an answer, an abort or a spent budget. A caller that leaves early abandons the worker,
 * which finishes alone and frees the state as its last owner.
 */
#include "recorder/HostLookup.h"

#include "core/TimeFunctions.h"
#include "recorder/RequestWait.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <string>
#include <sys/socket.h>
#include <thread>

namespace {

// The mutex guards the three result fields; found and address mean something only once finished is
// set.
struct LookupState {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    bool found = false;
    in_addr address{};
};

// Takes both arguments by value, because the caller and its host text may be gone before
// getaddrinfo returns.
void runLookup(std::shared_ptr<LookupState> state, std::string host)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    bool found = false;
    in_addr address{};
    if (getaddrinfo(host.c_str(), nullptr, &hints, &result) == 0 && result != nullptr) {
        for (addrinfo* entry = result; entry != nullptr; entry = entry->ai_next) {
            if (entry->ai_family == AF_INET && entry->ai_addr != nullptr) {
                address = reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr;
                found = true;
                break;
            }
        }
        freeaddrinfo(result);
    }
    // Locked only after the slow look-up, so the waiting caller can keep checking its flag and
    // budget meanwhile.
    std::lock_guard<std::mutex> guard(state->lock);
    state->found = found;
    state->address = address;
    state->finished = true;
    state->done.notify_all();
}

}

bool lookupIPv4Address(const char* host, in_addr* address, const int* abortFlag, unsigned long* budget)
{
    if (host == nullptr || address == nullptr)
        return false;
    auto state = std::make_shared<LookupState>();
    std::thread(runLookup, state, std::string(host)).detach();

    const uint32_t start = GetTimerMS();
    const bool limited = budget != nullptr && *budget != kNoBudgetLimit;
    bool found = false;
    {
        std::unique_lock<std::mutex> guard(state->lock);
        for (;;) {
            // Tested before abort and budget, so an answer that arrives in the last slice is still
            // taken.
            if (state->finished) {
                // A finished look-up without a result still writes *address, as all zeros.
                found = state->found;
                *address = state->address;
                break;
            }
            if (abortFlag != nullptr && loadSharedFlag(abortFlag) != 0)
                break;
            if (limited && static_cast<unsigned long>(GetTimerMS() - start) >= *budget)
                break;
            // Releases the mutex while sleeping, which lets the worker store its answer. A wake-up
            // without cause only repeats the tests.
            state->done.wait_for(guard, std::chrono::milliseconds(kWaitSliceMs));
        }
    }
    if (limited) {
        // A budget of 1000 with 250 ms spent leaves 750; with 1200 ms spent it leaves 0 instead of
        // wrapping round.
        unsigned long spent = GetTimerMS() - start;
        *budget = spent >= *budget ? 0 : *budget - spent;
    }
    // An abort raised after the answer came still makes the call fail.
    return found && (abortFlag == nullptr || loadSharedFlag(abortFlag) == 0);
}
