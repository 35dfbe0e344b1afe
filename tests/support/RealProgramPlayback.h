#pragma once
// The real program's playback screen on a virtual display of 1920x1080, as
// a person sees and uses it: where its controls are, clicks on them, the
// simulated picture its tile shows, the day the calendar marks, and the
// save dialog of the export. Test steps (QVERIFY), so called from a test
// function directly.

#include "tests/support/LogFolderReader.h"
#include "tests/support/ScreenFrameCodes.h"
#include "tests/support/VirtualDisplay.h"

#include <QDir>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QtTest>

#include <optional>

// Design places at 1920x1080: the control bar along the top (53 high), the
// search panel on the left (351 wide, from y 53), the playback bar along
// the bottom (78 high, right of the panel) and the tile between them.
namespace playbackscreen {

// Control bar buttons: Monitor (12, 5, 50x44), Playback (67, 5, 50x44),
// the export button (1716, 9, 41x38).
const QPoint kMonitorButton(37, 27);
const QPoint kPlaybackButton(92, 27);
const QPoint kExportButton(1736, 28);

// Search panel: the camera tree fills (6, 65, 338x703); its few rows are at
// its top, so this point lies in the tree below them. The calendar is at
// (7, 781, 336x168), the Search button at (305, 967, 41x38).
const QPoint kCameraTreeBlank(170, 600);
const QRect kCalendar(7, 781, 336, 168);
const QPoint kSearchButton(325, 986);

// Playback bar at (351, 1002): the time slider over its top 20 rows, the
// play button (play and pause) at (6, 32, 43x33) and the reverse button at
// (154, 32, 43x33) inside it.
const QRect kTimeSlider(351, 1002, 1569, 20);
const QPoint kPlayButton(351 + 6 + 21, 1002 + 32 + 16);
const QPoint kReverseButton(351 + 154 + 21, 1002 + 32 + 16);

// The export dialog, 860x320 in the middle of the screen at (530, 380):
// its Save As button at (670, 180, 160x30), OK at (280, 250, 140x40) and
// Cancel at (440, 250, 140x40) inside it.
const QPoint kExportSaveAsButton(530 + 670 + 80, 380 + 180 + 15);
const QPoint kExportOkButton(530 + 280 + 70, 380 + 250 + 20);
const QPoint kExportCancelButton(530 + 440 + 70, 380 + 250 + 20);
// The export dialog's message box, 420x220 in the middle of the screen at
// (750, 430): its OK button at (150, 160, 120x40) inside it.
const QPoint kExportMessageOkButton(750 + 150 + 60, 430 + 160 + 20);

// The export dialog's two dates, at (330, 80, 240x88) inside it; the
// progress box covers them while it shows.
const QRect kExportDates(530 + 330, 380 + 80, 240, 88);

// The tile: the video panel between the panels, 2 pixels in from the side
// panel and 1 below the control bar.
const QRect kTile(351 + 2, 53 + 1, 1920 - 4 - 351, 1080 - 2 - 53 - 78);

// The point of the time slider at that fraction of its length.
inline QPoint timeSliderPoint(double fraction)
{
    return QPoint(kTimeSlider.x() + int(fraction * kTimeSlider.width()), kTimeSlider.center().y());
}

}  // namespace playbackscreen

// A day of the month the calendar opens on, other than today (today's mark
// is not the marked days' colour).
inline QDate otherDayThisMonth()
{
    const QDate today = QDate::currentDate();
    return today.day() > 1 ? today.addDays(-1) : today.addDays(1);
}

// The calendar's mark of a day with recordings: a background of
// rgb(0, 208, 232). The middle of the one marked day on the screen.
inline std::optional<QPoint> markedCalendarDay(const QImage& screen)
{
    QRect day;
    int count = 0;
    const QRect calendar = playbackscreen::kCalendar.intersected(screen.rect());
    for (int y = calendar.top(); y <= calendar.bottom(); ++y) {
        for (int x = calendar.left(); x <= calendar.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            if (qAbs(qRed(pixel) - 0) <= 12 && qAbs(qGreen(pixel) - 208) <= 12 && qAbs(qBlue(pixel) - 232) <= 12) {
                day = day.united(QRect(x, y, 1, 1));
                ++count;
            }
        }
    }
    if (count < 20 || day.width() > calendar.width() / 5)
        return std::nullopt;
    return day.center();
}

// The frame code of the simulated picture shown somewhere in the tile: a
// playback tile shows a small picture at its own size in the middle of the
// tile, on black. The picture is the box of the lit pixels below the
// tile's title bar, inside its frame; its band is its top rows. size, when
// given, takes the picture's size on the screen.
inline std::optional<recsim::FrameCode> pictureFrameCode(const QImage& screen, const QRect& tile, QSize* size = nullptr)
{
    constexpr int kTitleRows = 40;
    constexpr int kLit = 48;
    constexpr int kFrameColumns = 6;  // the tile's coloured frame and the gap inside it
    const QRect video =
        tile.adjusted(kFrameColumns, kTitleRows, -kFrameColumns, -kFrameColumns).intersected(screen.rect());
    const QImage rgb = screen.convertToFormat(QImage::Format_RGB32);
    int left = video.right() + 1, right = -1, top = video.bottom() + 1, bottom = -1;
    for (int y = video.top(); y <= video.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = video.left(); x <= video.right(); ++x) {
            if (qMax(qRed(line[x]), qMax(qGreen(line[x]), qBlue(line[x]))) > kLit) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    const QRect picture(QPoint(left, top), QPoint(right, bottom));
    if (picture.width() < 64 || picture.height() < 64)
        return std::nullopt;
    if (size)
        *size = picture.size();
    const QImage gray = screen.copy(picture).convertToFormat(QImage::Format_Grayscale8);
    for (int row = 0; row < 4; ++row) {
        recsim::FrameCode code;
        if (recsim::readFrameCode(gray.constScanLine(row), int(gray.bytesPerLine()), gray.width(), gray.height() - row,
                                  &code))
            return code;
    }
    return std::nullopt;
}

// True when two pictures of the screen show the same in that area: at most
// one pixel in a hundred differs by more than a little in a colour.
inline bool sameArea(const QImage& one, const QImage& other, const QRect& area)
{
    if (one.isNull() || other.isNull())
        return false;
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 24 || qAbs(qGreen(a) - qGreen(b)) > 24 || qAbs(qBlue(a) - qBlue(b)) > 24)
                ++differing;
        }
    }
    return differing * 100 <= area.width() * area.height();
}

// True when the area is of one colour (within a little), such as the
// playback screen's empty view: nothing drawn over it.
inline bool plainArea(const QImage& screen, const QRect& area)
{
    if (screen.isNull())
        return false;
    const QRgb first = screen.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            if (qAbs(qRed(pixel) - qRed(first)) > 24 || qAbs(qGreen(pixel) - qGreen(first)) > 24
                || qAbs(qBlue(pixel) - qBlue(first)) > 24)
                return false;
        }
    }
    return true;
}

// True when the area shows dark text on it, such as the digits of a date:
// a repainted field, not an empty background.
inline bool showsText(const QImage& screen, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            if (qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) < 90)
                ++dark;
        }
    }
    return dark >= 100;
}

class RealPlaybackScreen {
public:
    RealPlaybackScreen(const VirtualDisplay& display, const LogFolderReader& log, QString shotFolder)
        : m_display(display), m_log(log), m_shots(std::move(shotFolder))
    {
        QDir().mkpath(m_shots);
    }

    // The screen now, kept as <name>.png among the run's pictures.
    QImage shot(const char* name) const { return m_display.grab(m_shots + "/" + name + ".png"); }

    void click(const QPoint& at) const
    {
        m_display.movePointer(at.x(), at.y());
        m_display.xdotool({"click", "1"});
    }
    // True once the program's log holds that text, within the time.
    bool logShows(const QByteArray& text, int timeoutMs = 30000) const
    {
        return QTest::qWaitFor([&] { return m_log.text().contains(text); }, timeoutMs);
    }

    // The bar's Playback button; the playback screen draws its tile.
    void enterPlayback() const
    {
        const QByteArray drawn = "PlaybackWin::drawVideoWin:";
        const int before = m_log.count(drawn);
        click(playbackscreen::kPlaybackButton);
        QVERIFY(QTest::qWaitFor([&] { return m_log.count(drawn) > before; }, 30000));
    }

    // The simulated picture the tile shows now.
    std::optional<recsim::FrameCode> tileCode() const
    {
        return pictureFrameCode(m_display.grab(), playbackscreen::kTile);
    }
    // The same with the picture's size on the screen.
    std::optional<recsim::FrameCode> tileCode(QSize* size) const
    {
        return pictureFrameCode(m_display.grab(), playbackscreen::kTile, size);
    }
    // Its frame number; -1 when no picture reads.
    int tileFrame() const
    {
        const std::optional<recsim::FrameCode> code = tileCode();
        return code ? code->frame : -1;
    }

    // The toolkit's save dialog ("Save File") opened by the program: given
    // the keyboard as a window manager would, the path typed into its name
    // field (the screen kept as <shotName>.png) and Return.
    void typeInSaveDialog(const QString& path, const char* shotName) const
    {
        const QByteArray window =
            m_display.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Save File$"}).split('\n').first();
        QVERIFY(!window.isEmpty());
        m_display.xdotool({"windowfocus", "--sync", QString::fromLatin1(window)});
        m_display.xdotool({"type", "--delay", "30", path});
        shot(shotName);
        m_display.xdotool({"key", "Return"});
    }

private:
    const VirtualDisplay& m_display;
    const LogFolderReader& m_log;
    QString m_shots;
};
