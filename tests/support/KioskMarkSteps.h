#pragma once
// Where the focus mark stands on the whole screen of a kiosk run, and key
// steps that follow it: a key pressed, then the mark read once the screen
// has settled. The parts of the screens named here are those of 1920 x 1080.

#include "tests/support/KioskProgram.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QtTest>

namespace keysonly {

// Buttons of the control bar, each a strip of the bar around one button.
constexpr QRect kMonitorButton(0, 0, 64, 53);
constexpr QRect kPlaybackButton(64, 0, 58, 53);
constexpr QRect kSequentialSettingButton(845, 0, 25, 53);
constexpr QRect kOptionsButton(1700, 0, 60, 53);
constexpr QRect kEventButton(1760, 0, 55, 53);
constexpr QRect kAboutButton(1815, 0, 47, 53);
constexpr QRect kLogoutButton(1863, 0, 57, 53);
// The live side panel's camera tree and its pad below it; the search
// panel's Search button.
constexpr QRect kLiveCameraTree(0, 60, 307, 710);
constexpr QRect kLivePad(0, 780, 307, 300);
constexpr QRect kSearchButton(295, 955, 56, 60);
// Where the dialogs and boxes of the bar lie: the middle of the screen.
constexpr QRect kDialogArea(400, 200, 1120, 680);

// The smallest rectangle around every pixel of the focus mark's colour;
// null when fewer than a few such pixels are drawn.
inline QRect markBox(const QImage& screen)
{
    constexpr int kMarkPixels = 40;
    const QImage image = screen.convertToFormat(QImage::Format_RGB32);
    const QRgb mark = FocusMark::colour().rgb() & 0xffffff;
    int left = image.width(), top = image.height(), right = -1, bottom = -1, count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xffffff) != mark)
                continue;
            ++count;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return count < kMarkPixels ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The mark once two readings a moment apart agree, after it has left
// `from` (or, when it does not move within timeoutMs, where it stands).
inline QRect settledMark(const VirtualDisplay& display, const QRect& from, int timeoutMs = 2000)
{
    QElapsedTimer clock;
    clock.start();
    QRect last = markBox(display.grab());
    while (clock.elapsed() < timeoutMs) {
        QTest::qWait(150);
        const QRect now = markBox(display.grab());
        if (now == last && now != from)
            return now;
        last = now;
    }
    return last;
}

// Presses key and reads where the mark has gone from `from`.
inline QRect pressAndReadMark(const VirtualDisplay& display, const QString& key, const QRect& from)
{
    pressKeys(display, {key});
    return settledMark(display, from);
}

// Presses key, at most `most` times, until the mark lies inside area; the
// mark where it stopped.
inline QRect pressUntilMarkIn(const VirtualDisplay& display, const QString& key, const QRect& area, int most)
{
    QRect mark = markBox(display.grab());
    for (int press = 0; press < most && !(mark.isValid() && area.contains(mark)); ++press)
        mark = pressAndReadMark(display, key, mark);
    return mark;
}

// Waits until the mark lies inside area.
inline bool markShowsIn(const VirtualDisplay& display, const QRect& area, int timeoutMs = 10000)
{
    return display.waitUntilShows(
        [&](const QImage& screen) {
            const QRect mark = markBox(screen);
            return mark.isValid() && area.contains(mark);
        },
        timeoutMs);
}

}  // namespace keysonly
