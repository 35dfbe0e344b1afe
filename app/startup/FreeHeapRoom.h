#pragma once
// The free room inside the C library's heaps, handed back to the system
// while the program runs.
//
// The library gives back to the system only the room at the top of a heap.
// Over a shift, stream threads, dialogs, event lists and exports that come
// and go free blocks between blocks that stay, and that room would stay
// resident for the rest of the run. Once a minute a thread beside the GUI
// thread hands every whole free page inside the heaps back to the system;
// the heaps keep their shape, and a later block there takes fresh pages.

struct FreeHeapRoomTimers {
    // Between two hand-backs.
    int returnEveryMs = 60000;
};

// The timers in force; tests may change them before startFreeHeapRoomReturns.
FreeHeapRoomTimers& freeHeapRoomTimersForTest();

// Starts the hand-backs (the application exists); its timer is named
// "freeHeapRoomTimer".
void startFreeHeapRoomReturns();
// Stops them, after a hand-back under way; before the application object
// is deleted.
void stopFreeHeapRoomReturns();
