#pragma once
// A screen's repaint timer, ticking at a steady period counted from one
// tick's due time to the next rather than from the end of the tick's
// repaint. The timer repeats and is precise, and a tick leaves it running:
// Qt reckons a repeating timer's next expiry from the due time of the one it
// delivers (from the moment of delivery only when that due time plus the
// period has already gone by), so the repaint a tick does at once does not
// push the later ticks back. Stopped and started again after the repaint,
// the timer would tick every period plus the repaint plus its own lateness,
// and a camera sending a picture every period would have some of its
// pictures drawn over before any tick showed them.

class QTimer;

class RepaintTicks {
public:
    // Makes the timer precise and repeating; the timer stays its owner's.
    explicit RepaintTicks(QTimer* timer = nullptr);

    // First in a tick, before its repaint: a timer running at periodMs is
    // left alone; one at another length (the longer first period after the
    // screen shows) is started again at periodMs from now.
    void holdPeriod(int periodMs) const;

private:
    QTimer* m_timer;
};
