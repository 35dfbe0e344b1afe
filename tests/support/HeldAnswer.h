#pragma once
// How long a test has the recorder simulator hold an answer while it checks
// what goes on meanwhile (a key typed elsewhere answered, the tiles drawing
// more pictures), and how long each such check may wait. On a machine
// running twice its cores' worth of work beside the test, the process may
// have under half a core: a posted key or a new picture may wait there
// behind many queued repaints. The checks end as soon as their condition
// holds; each waits at most half the hold, so that what it saw came while
// the answer was held, and where the test can it checks afterwards that
// the request is still under way.

// The hold.
constexpr int kHeldAnswerMs = 20000;
// The longest wait of a check made while the answer is held.
constexpr int kDuringHoldWaitMs = kHeldAnswerMs / 2;
