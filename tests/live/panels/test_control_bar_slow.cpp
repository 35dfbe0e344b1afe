// The control bar's event blink at its real periods: the event button is
// shown 2 s and hidden 1 s in turn, with a beep at each hide. The blink
// timer is measured on its own expiries: never early, and late at most by
// the bound a loaded machine is allowed (kLoadedLatenessMs).
#include "ControlBarFixture.h"

#include <QtTest>

using controlbar::ControlBarFixture;

class TestControlBarSlow : public QObject {
    Q_OBJECT
private slots:
    void eventBlinkAtItsRealPeriods();
};

void TestControlBarSlow::eventBlinkAtItsRealPeriods()
{
    ControlBarFixture f;
    eventSeq->addNewEvents(1);
    const QString faults = controlbar::realBlinkFaults(f);
    QVERIFY2(faults.isEmpty(), qPrintable(faults));
}

QTEST_MAIN(TestControlBarSlow)
#include "test_control_bar_slow.moc"
