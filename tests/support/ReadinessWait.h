#pragma once
// How long a test waits for another thread, a process or the recorder
// simulator to get where the test needs it. Such a wait ends as soon as the
// state is reached; its length only bounds a hang, and is long enough for a
// machine running twice its cores' worth of work beside the test.
constexpr int kReadinessWaitMs = 60000;
