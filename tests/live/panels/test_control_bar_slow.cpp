// The control bar's event blink at its real periods: over 6 s the event
// button is shown 2 s and hidden 1 s twice, with a beep at each hide.
#include "ControlBarFixture.h"

#include <QtTest>

using controlbar::alarmStates;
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
    hPanel->checkEventLog();
    qint64 elapsed = 0;
    QCOMPARE(alarmStates(f, 5, elapsed, 10000), (QList<bool>{true, false, true, false, true}));
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY2(elapsed >= 5600 && elapsed < 8000, qPrintable(QString::number(elapsed)));
    QCOMPARE(f.beeps, 2);
}

QTEST_MAIN(TestControlBarSlow)
#include "test_control_bar_slow.moc"
