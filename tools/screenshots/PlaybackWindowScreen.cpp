// "playback-window": the playback screen with its control bar (no session:
// Play and the sliders disabled, the sound on), search panel and
// calendar, without a session: a recorder of 16 cameras in the tree, the
// calendar on 2024-03-15 with the days that hold recordings marked, a
// search range From 09:00 to 12:00 and a fixed clock. In the language being
// rendered.
#include "ScreenMakers.h"

#include "core/ClockDateText.h"
#include "core/SessionGlobals.h"
#include "live/panels/CameraTreeRecords.h"
#include "live/panels/HPanel.h"
#include "live/window/MainWin.h"
#include "playback/panels/PVPanel.h"
#include "playback/window/PlaybackWin.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QTimeEdit>

namespace {

constexpr int kPlaybackSampleChannels = 16;

std::vector<CameraTreeNVRData> playbackSampleRecords()
{
    CameraTreeNVRData record;
    record.text = QStringLiteral("NVR-A");
    record.key = QStringLiteral("192.168.1.20");
    for (int channel = 0; channel < kPlaybackSampleChannels; ++channel) {
        CameraTreeChannelFacts facts;
        facts.name = QStringLiteral("Camera %1").arg(channel + 1, 2, 10, QLatin1Char('0'));
        facts.right = true;
        facts.listed = true;
        record.cameras.push_back(makeCameraTreeCamera(CameraTreeKind::Playback, channel, facts));
    }
    return {record};
}

QWidget* makePlaybackWindow(QWidget* parent, QSize screen)
{
    parent->setGeometry(QRect(QPoint(0, 0), screen));
    rootWidget = parent;
    // In the session's order: the bar is made last, so it lies on top.
    mainWin = new MainWin(parent, Qt::WindowFlags());
    playbackWin = new PlaybackWin(parent, Qt::WindowFlags());
    hPanel = new HPanel(parent, Qt::WindowFlags());
    QObject::connect(parent, &QObject::destroyed, [] {
        playbackWin = nullptr;
        hPanel = nullptr;
        mainWin = nullptr;
        rootWidget = nullptr;
    });
    if (hPanel->adjustSize(screen.width(), screen.height()) < 0 || !playbackWin->init())
        return nullptr;
    nCurrentMode = 1;
    hPanel->show();
    playbackWin->restoreAndShow();
    Ui_QPlaybackPanelClass& form = playbackWin->sidePanel()->form();
    form.setCameraTreeNVRData(playbackSampleRecords());
    form.startDateEdit()->setDate(QDate(2024, 3, 15));
    form.startTimeEdit()->setTime(QTime(9, 0));
    form.endDateEdit()->setDate(QDate(2024, 3, 15));
    form.endTimeEdit()->setTime(QTime(12, 0));
    for (int day : {4, 5, 6, 11, 12, 14, 15})
        form.setCalendarDateFormat(QDate(2024, 3, day), 1);
    playbackWin->sidePanel()->setDateTimeText(
        clockDateText(3, 15, QCoreApplication::translate("PlaybackClass", "day_")), QStringLiteral("10 : 05"));
    nCurrentMode = 0;
    return parent;
}

[[maybe_unused]] const bool registered = ScreenMakers::add("playback-window", makePlaybackWindow);

}  // namespace
