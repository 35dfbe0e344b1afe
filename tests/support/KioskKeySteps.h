#pragma once
// Key steps of a kiosk run that wait until the program has taken them: a
// key goes out, then the test reads the screen until the focus mark has
// left where it stood and stands still. A step the program has not taken
// within the bound of a loaded machine fails the test with the step's
// name; it never goes on with an old reading.
//
// POMIX_KIOSK_DROP_STEP=<step name> in the test's environment leaves out
// the keys of that step, as a program that lost them: the run must then
// fail with that name.

#include "tests/support/RealProgramSteps.h"
#include "tests/support/VirtualDisplay.h"
#include "widgets/style/FocusMark.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <optional>

namespace keysonly {

// How long a key step may take on a machine running twice its cores'
// worth of work: from the key to its effect drawn on the screen.
inline constexpr int kKeyTakenMs = 15000;

// Records a failed step (the test function checks
// QTest::currentTestFailed() after it).
inline void failStep(const QString& step, const QString& what)
{
    const QByteArray message = (step + QStringLiteral(": ") + what).toLocal8Bit();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
}

// The screen as a failed step left it, kept beside the step pictures.
inline void keepFailedScreen(const VirtualDisplay& display, QString step)
{
#ifdef POMIX_STEP_SHOTS
    step.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9+-]+")), QStringLiteral("-"));
    display.grab(QStringLiteral(POMIX_STEP_SHOTS "/failed-%1.png").arg(step));
#else
    Q_UNUSED(display);
    Q_UNUSED(step);
#endif
}

// Presses the keys of a step in turn, unless POMIX_KIOSK_DROP_STEP names it.
inline void pressStepKeys(const VirtualDisplay& display, const QStringList& keys, const QString& step)
{
    if (qEnvironmentVariable("POMIX_KIOSK_DROP_STEP") == step) {
        qInfo("the keys of \"%s\" are left out", qPrintable(step));
        return;
    }
    pressKeys(display, keys);
}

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

// The mark once it stands elsewhere than `from` and still stands there a
// reading later; a control that draws its focus its own way (a spin box)
// shows none, and no mark counts only once it has stayed away a second, so
// that a screen caught between two paints is not taken for it. Nothing
// when the mark has not moved within timeoutMs.
inline std::optional<QRect> markMovedFrom(const VirtualDisplay& display, const QRect& from, int timeoutMs)
{
    constexpr int kReadingPauseMs = 250;
    constexpr int kNoMarkSteadyMs = 1000;
    QElapsedTimer clock;
    clock.start();
    QRect candidate = from;
    QElapsedTimer steady;
    steady.start();
    for (;;) {
        const QRect now = markBox(display.grab());
        if (now != candidate) {
            candidate = now;
            steady.restart();
        } else if (candidate != from && (candidate.isValid() || steady.elapsed() >= kNoMarkSteadyMs)) {
            return candidate;
        }
        if (clock.elapsed() > timeoutMs)
            return std::nullopt;
        QTest::qWait(kReadingPauseMs);
    }
}

// Presses key and waits until the program has moved the mark away from
// `from` (where it stood before the key) and drawn it still; the mark where
// it went, a null rectangle for a control without one. A press that does
// not move the mark within the bound fails the step.
inline std::optional<QRect> pressUntilMarkMoves(const VirtualDisplay& display, const QString& key, const QRect& from,
                                                const QString& step, int timeoutMs = kKeyTakenMs)
{
    pressStepKeys(display, {key}, step);
    const std::optional<QRect> moved = markMovedFrom(display, from, timeoutMs);
    if (!moved) {
        failStep(step, QStringLiteral("%1 did not move the focus mark within %2 ms").arg(key).arg(timeoutMs));
        keepFailedScreen(display, step);
    }
    return moved;
}

// Where the pointer stands on the display.
inline QPoint pointerPosition(const VirtualDisplay& display)
{
    QPoint at(-1, -1);
    for (const QByteArray& line : display.xdotool({"getmouselocation", "--shell"}).split('\n')) {
        if (line.startsWith("X="))
            at.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            at.setY(line.mid(2).toInt());
    }
    return at;
}

// Presses key, which must leave the focus where it is (the mark at `at`):
// the program takes it by giving the focus to the same control again,
// which puts the pointer onto it (key navigation moves the pointer with
// the focus). So the pointer must lie outside the mark before the press;
// the press is taken once it lies inside, and then the mark must still
// stand at `at`. False, the step failed, otherwise.
inline bool pressKeepingMark(const VirtualDisplay& display, const QString& key, const QRect& at, const QString& step,
                             int timeoutMs = kKeyTakenMs)
{
    if (at.contains(pointerPosition(display))) {
        failStep(step, QStringLiteral("the pointer lies on the mark already: the press could not be told"));
        return false;
    }
    pressStepKeys(display, {key}, step);
    QElapsedTimer clock;
    clock.start();
    while (!at.contains(pointerPosition(display))) {
        if (clock.elapsed() > timeoutMs) {
            failStep(step, QStringLiteral("%1 was not taken within %2 ms").arg(key).arg(timeoutMs));
            return false;
        }
        QTest::qWait(100);
    }
    const std::optional<QRect> moved = markMovedFrom(display, at, 500);
    if (moved) {
        failStep(step, QStringLiteral("%1 moved the mark").arg(key));
        return false;
    }
    return true;
}

// Presses the keys of a step and waits until the screen shows what `shows`
// looks for; false, the step failed, when it does not within the bound.
template <typename Shows>
bool pressUntilShown(const VirtualDisplay& display, const QStringList& keys, const QString& step, Shows shows,
                     int timeoutMs = kKeyTakenMs)
{
    pressStepKeys(display, keys, step);
    if (display.waitUntilShows(shows, timeoutMs))
        return true;
    failStep(step, QStringLiteral("what %1 leads to did not show within %2 ms").arg(keys.join(' ')).arg(timeoutMs));
    return false;
}

// The mark once it stands still elsewhere than `from` (from a null
// rectangle: once a mark shows); a null rectangle, the step failed, when it
// does not within timeoutMs.
inline QRect settledMark(const VirtualDisplay& display, const QRect& from, int timeoutMs = kKeyTakenMs,
                         const QString& step = QStringLiteral("the focus mark settles"))
{
    const std::optional<QRect> mark = markMovedFrom(display, from, timeoutMs);
    if (!mark)
        failStep(step, QStringLiteral("the mark did not move within %1 ms").arg(timeoutMs));
    return mark.value_or(QRect());
}

// Presses key and reads where the mark has gone from `from`: a step of its
// own that must move the mark (see pressUntilMarkMoves); a null rectangle
// when it did not (the step failed) or went onto a control without a mark.
inline QRect pressAndReadMark(const VirtualDisplay& display, const QString& key, const QRect& from)
{
    const QString step = QStringLiteral("%1 from the mark at %2,%3").arg(key).arg(from.x()).arg(from.y());
    return pressUntilMarkMoves(display, key, from, step).value_or(QRect());
}

// Presses key, at most `most` times, until the mark lies inside area; the
// mark where it stopped. Some presses move the focus without moving the
// mark (inside a calendar): each press is read once the mark has moved or
// has stood still a while, and the mark found in area must stay there a
// moment, so that a press drawn late is not pressed past. The step fails
// (named step, else by its key and area) when area is not reached.
inline QRect pressUntilMarkIn(const VirtualDisplay& display, const QString& key, const QRect& area, int most,
                              QString step = QString())
{
    constexpr int kStillMs = 3000;
    constexpr int kStaysMs = 1000;
    if (step.isEmpty())
        step = QStringLiteral("%1 until the mark is in %2,%3 %4x%5")
                   .arg(key)
                   .arg(area.x())
                   .arg(area.y())
                   .arg(area.width())
                   .arg(area.height());
    const auto inside = [&area](const QRect& mark) { return mark.isValid() && area.contains(mark); };
    QRect mark = markBox(display.grab());
    for (int press = 1; press <= most; ++press) {
        if (inside(mark)) {
            const std::optional<QRect> later = markMovedFrom(display, mark, kStaysMs);
            if (!later)
                return mark;
            mark = *later;
            continue;
        }
        pressStepKeys(display, {key}, step);
        mark = markMovedFrom(display, mark, kStillMs).value_or(mark);
    }
    if (inside(mark) && !markMovedFrom(display, mark, kStaysMs))
        return mark;
    failStep(step, QStringLiteral("not reached in %1 presses").arg(most));
    keepFailedScreen(display, step);
    return QRect();
}

// The mark lies inside area.
inline bool markLiesIn(const QImage& screen, const QRect& area)
{
    const QRect mark = markBox(screen);
    return mark.isValid() && area.contains(mark);
}

// Waits until the mark lies inside area.
inline bool markShowsIn(const VirtualDisplay& display, const QRect& area, int timeoutMs = kKeyTakenMs)
{
    return display.waitUntilShows([&](const QImage& screen) { return markLiesIn(screen, area); }, timeoutMs);
}

}  // namespace keysonly
