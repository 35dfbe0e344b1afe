// The playback screen's clock without a recorder: drawn when the screen
// shows, looked at on the first and every tenth one-second tick, redrawn
// when the minute changed or the language did.
#include "core/SessionGlobals.h"
#include "playback/panels/PVPanel.h"
#include "playback/window/PlaybackWin.h"
#include "playback/window/PlaybackWinTimersTestHook.h"
#include "tests/widgets/WidgetTestRoot.h"

#include <QTest>

#include <cstring>

namespace {

// "MMDDYYYYhhmmss" of the clock the window reads.
char g_clockDigits[16] = "05012024100500";

int fixedClock(char* buffer)
{
    std::memcpy(buffer, g_clockDigits, 15);
    return 0;
}

void setClock(const char* digits) { std::memcpy(g_clockDigits, digits, 15); }

}  // namespace

class TestPlaybackClock : public QObject {
    Q_OBJECT
private slots:
    void clockFollowsTheTicks();
};

void TestPlaybackClock::clockFollowsTheTicks()
{
    WidgetTestRoot root;
    rootWidget = root.widget();
    setPlaybackWinDateTimeSourceForTest(&fixedClock);
    setClock("05012024100500");
    {
        PlaybackWin window(root.widget(), Qt::WindowFlags());
        QVERIFY(window.init());
        nCurrentMode = 1;
        window.restoreAndShow();
        const Ui_QPlaybackPanelClass& form = window.sidePanel()->form();
        QCOMPARE(form.dateText(), QStringLiteral("May 01"));
        QCOMPARE(form.timeText(), QStringLiteral("10 : 05"));

        // The first tick looks at once.
        setClock("05012024100600");
        window.oneSecTimeout();
        QCOMPARE(form.timeText(), QStringLiteral("10 : 06"));
        // Then every tenth: nine ticks pass without a look.
        setClock("05312024235900");
        for (int i = 0; i < 9; ++i)
            window.oneSecTimeout();
        QCOMPARE(form.timeText(), QStringLiteral("10 : 06"));
        window.oneSecTimeout();
        QCOMPARE(form.dateText(), QStringLiteral("May 31"));
        QCOMPARE(form.timeText(), QStringLiteral("23 : 59"));

        // The same minute is not redrawn, unless the language changed.
        window.sidePanel()->setDateTimeText(QString(), QString());
        for (int i = 0; i < 10; ++i)
            window.oneSecTimeout();
        QVERIFY(form.timeText().isEmpty());
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &languageChange);
        for (int i = 0; i < 10; ++i)
            window.oneSecTimeout();
        QCOMPARE(form.timeText(), QStringLiteral("23 : 59"));

        // Leaving keeps the tick count; the clock texts stay until logout.
        window.saveAndHide();
        window.doPlaybackLogout();
        QVERIFY(form.dateText().isEmpty() && form.timeText().isEmpty());
        nCurrentMode = 0;
    }
    setPlaybackWinDateTimeSourceForTest(nullptr);
    rootWidget = nullptr;
}

QTEST_MAIN(TestPlaybackClock)
#include "test_playback_clock.moc"
