#pragma once
// The shift soak: the real program on a virtual display against the
// simulator for a long run in which, from a seed, the operator's actions
// (through xdotool) and the recorder's faults follow each other at random.
// After every step: the program still runs, the GUI thread's longest gap
// stays under kGapLimitMs (under kLoadedGapLimitMs on a loaded machine,
// ShiftOptions::loadedMachine), and the screen it is on works again within a
// bound of the step's end (live tiles move, playback plays, the login page
// takes a login); every exported minute holds all its pictures. At the end
// the resident memory, descriptors and threads are set against the
// warm-up's. The first step that fails ends the run and names the seed and
// the step; the same seed plays the same shift.

#include "tests/support/TimerBounds.h"

#include <QObject>

struct ShiftOptions {
    int seconds = 3600;
    quint64 seed = 0;
    // Other work shares the machine (CI): the gaps are still printed against
    // the strict target, but only a gap past kLoadedGapLimitMs fails.
    bool loadedMachine = false;
};

class ShiftSoak : public QObject {
    Q_OBJECT

public:
    // The strict target, the verdict on a quiet machine.
    static constexpr int kGapLimitMs = 250;
    // A freeze on a machine running twice its cores' work.
    static constexpr int kLoadedGapLimitMs = kLoadedGuiGapMs;

    explicit ShiftSoak(ShiftOptions options) : m_options(options) {}

private slots:
    void shift();

private:
    ShiftOptions m_options;
};
