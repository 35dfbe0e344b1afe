// The live window's one-second housekeeping on a window without a session:
// the side panel's clock text in the interface languages, when it is
// redrawn (a new minute, a language change), the schedule of the bar's
// event-log checks after a status event and without one, and that the
// clock leaves the process's default locale alone.
#include "core/LangSetting.h"
#include "core/SessionGlobals.h"
#include "core/XmlConfig.h"
#include "live/panels/HPanel.h"
#include "live/panels/VPanel.h"
#include "live/window/MainWin.h"
#include "live/window/MainWinTimersTestHook.h"
#include "recorder/MyServerStatusUpdateEvent.h"
#include "tests/support/TestAppTree.h"
#include "translations/TranslationResources.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The clock the window reads: set by the test.
char g_digits[15] = "03072024093005";
int testClock(char* buffer)
{
    std::memcpy(buffer, g_digits, sizeof g_digits);
    return 0;
}
void setClock(const char* digits) { std::snprintf(g_digits, sizeof g_digits, "%s", digits); }

void switchLanguage(const char* name)
{
    QVERIFY(xmlcfg_set_str(xmlcfg_settings_file(), name, "monitor_setting", "language"));
    QVERIFY(LoadLangSetting());
}

// A live window without a session, with a side panel and a bar.
struct Housekeeping {
    Housekeeping()
    {
        root.resize(1920, 1080);
        rootWidget = &root;
        hPanel = new HPanel(&root, Qt::WindowFlags());
        hPanel->adjustSize(1920, 1080);
        window = std::make_unique<MainWin>(&root, Qt::WindowFlags());
        window->vPanel = new VPanel(&root);
        window->vPanel->adjustSize(1920, 1080);
        window->bShowDateTime = true;
        setMainWinDateTimeSourceForTest(&testClock);
    }
    ~Housekeeping()
    {
        setMainWinDateTimeSourceForTest(nullptr);
        window.reset();
        delete hPanel;
        hPanel = nullptr;
        rootWidget = nullptr;
    }

    // The ticks after which the bar was asked, over n ticks.
    QList<int> eventLogCheckTicks(int ticks)
    {
        QList<int> at;
        for (int tick = 1; tick <= ticks; ++tick) {
            const int before = hPanel->eventLogChecks();
            window->checkGuestTimeout();
            if (hPanel->eventLogChecks() != before)
                at << tick;
        }
        return at;
    }

    QWidget root;
    std::unique_ptr<MainWin> window;
};

}  // namespace

class TestLiveWindowHousekeeping : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(translationResourcesPresent()); }
    void cleanup() { setClock("03072024093005"); }

    // The date is the month's short name, the day in two digits and, for
    // the Chinese and Japanese languages, the day suffix with the Japanese
    // month names; the time is "hh : mm".
    void clockTextFollowsTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("date");
        const QString march = QLocale(QLocale::Japanese, QLocale::Japan).standaloneMonthName(3, QLocale::ShortFormat);
        QTest::newRow("english") << QByteArray("english") << QString("Mar 07");
        QTest::newRow("deutsch") << QByteArray("deutsch")
                                 << QLocale(QLocale::German).standaloneMonthName(3, QLocale::ShortFormat) + " 07";
        QTest::newRow("korea") << QByteArray("korea")
                               << QLocale(QLocale::Korean).standaloneMonthName(3, QLocale::ShortFormat) + " 07";
        QTest::newRow("japan") << QByteArray("japan") << march + QString::fromUtf8(" 07\xe6\x97\xa5");
        QTest::newRow("taiwan") << QByteArray("taiwan") << march + QString::fromUtf8(" 07\xe6\x97\xa5");
        QTest::newRow("china") << QByteArray("china") << march + QString::fromUtf8(" 07\xe6\x97\xa5");
    }

    void clockTextFollowsTheLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, date);
        TestAppTree tree;
        switchLanguage(language.constData());
        // A default of its own, which the clock must leave in place.
        const QLocale french(QLocale::French, QLocale::France);
        QLocale::setDefault(french);
        Housekeeping h;
        h.window->updateDateTime();
        QCOMPARE(h.window->vPanel->dateText(), date);
        QCOMPARE(h.window->vPanel->timeText(), QString("09 : 30"));
        QCOMPARE(QLocale(), french);
        QLocale::setDefault(QLocale::system());
        switchLanguage("english");
    }

    // The clock is looked at on the first tick and every tenth after it,
    // and redrawn only for a new minute or after a language change.
    void clockRedrawsForANewMinuteOrLanguage()
    {
        TestAppTree tree;
        switchLanguage("english");
        Housekeeping h;
        VPanel* panel = h.window->vPanel;
        h.window->checkGuestTimeout();
        QCOMPARE(panel->timeText(), QString("09 : 30"));

        // The eleventh tick looks again: the same minute draws nothing; the
        // next look, ten ticks later, draws the new minute.
        setClock("03072024093059");
        panel->setDateTimeText("x", "y");
        for (int tick = 2; tick <= 11; ++tick)
            h.window->checkGuestTimeout();
        QCOMPARE(panel->timeText(), QString("y"));
        setClock("03072024093100");
        for (int tick = 12; tick <= 20; ++tick)
            h.window->checkGuestTimeout();
        QCOMPARE(panel->timeText(), QString("y"));
        h.window->checkGuestTimeout();
        QCOMPARE(panel->timeText(), QString("09 : 31"));

        // The same minute after a language change: redrawn in the new one.
        switchLanguage("japan");
        QTRY_VERIFY(h.window->bLanguageChanged);
        h.window->updateDateTime();
        QVERIFY(panel->dateText().endsWith(QString::fromUtf8("\xe6\x97\xa5")));
        QVERIFY(!h.window->bLanguageChanged);
        switchLanguage("english");

        // Hidden for playback, the clock is not drawn.
        h.window->bShowDateTime = false;
        setClock("04072024101500");
        h.window->updateDateTime();
        QVERIFY(panel->dateText().endsWith(QString::fromUtf8("\xe6\x97\xa5")));
    }

    // The configuration entry of the bar only reports itself and leaves
    // the pointer as it was.
    void configurationButtonRestoresTheCursor()
    {
        Housekeeping h;
        h.window->doMonitorButtonActionH(2, false, false);
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    // After a status event the bar's event log is checked on every 20th
    // tick four times, then on every 40th; without one, every 40th.
    void eventLogChecksFollowStatusEvents()
    {
        Housekeeping quiet;
        QCOMPARE(quiet.eventLogCheckTicks(130), (QList<int>{40, 80, 120}));

        Housekeeping h;
        szLoginUser[0] = 'u';
        szLoginPass[0] = 'p';
        MyServerStatusUpdateEvent event;
        QCoreApplication::sendEvent(h.window.get(), &event);
        szLoginUser[0] = '\0';
        szLoginPass[0] = '\0';
        QCOMPARE(hPanel->eventLogChecks(), 1);
        QVERIFY(h.window->bEventLogBurst);
        QCOMPARE(h.eventLogCheckTicks(200), (QList<int>{20, 40, 60, 80, 120, 160, 200}));
        QVERIFY(!h.window->bEventLogBurst);
    }
};

QTEST_MAIN(TestLiveWindowHousekeeping)
#include "test_live_window_housekeeping.moc"
