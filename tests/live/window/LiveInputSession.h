#pragma once
// A session with eight channels on the four-tile layout (two pages) for the
// pointer and key tests, with the PTZ capabilities and rights below, three
// streams on one channel, and helpers that send pointer events to the
// window and read the menu it opens.

#include "tests/live/window/LiveWindowFixture.h"
#include "widgets/focus/LeftButtonStateTestHook.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

namespace liveinput {

constexpr int kChannels = 8;
constexpr int kFourTileLayout = 1;
// Channel 0 can be positioned and zoomed; channel 1 too but without the PTZ
// right; channel 2 zooms but cannot be positioned; channel 3 has no PTZ.
constexpr int kCapabilities[kChannels] = {0x7F, 0x7F, 0x3F, 0, 0x7F, 0x7F, 0x7F, 0x7F};
constexpr int kNoPtzRightChannel = 1;
constexpr int kThreeStreamChannel = 4;

// One menu seen: its entries' texts with "*" before a checked one, the
// sub-menu's entries after its title and ">".
struct MenuSeen {
    bool opened = false;
    QStringList entries;
};

struct LiveInputSession : livewindow::LiveWindowFixture {
    explicit LiveInputSession(int contextMenuMs = 450) : LiveWindowFixture(kChannels, true, kFourTileLayout)
    {
        MainWinTimers timers;
        timers.contextMenuMs = contextMenuMs;
        setMainWinTimersForTest(timers);
        livewindow::setPtzChannels(sim, kCapabilities, kChannels, kNoPtzRightChannel);
        QList<recsim::StreamInfo> three;
        for (int id = 0; id < 3; ++id) {
            recsim::StreamInfo info;
            info.id = id;
            info.resolution = id + 1;  // QCIF, CIF, VGA
            three << info;
        }
        sim.setStreams(kThreeStreamChannel, three);
        setLeftButtonHeldForTest(false);
    }
    ~LiveInputSession() { resetLeftButtonHeldForTest(); }

    // Logs in and waits until the channels of page 0 (the ones streamed)
    // know their capability.
    bool start()
    {
        if (!login())
            return false;
        return QTest::qWaitFor(
            [&] {
                for (int ch = 0; ch < 4; ++ch) {
                    if (window->streamOfChannel(ch)->getPTZCapability() != kCapabilities[ch])
                        return false;
                }
                return true;
            },
            20000);
    }

    // The centre of tile i's picture, in the window's coordinates.
    QPoint pictureCentre(int i) const
    {
        const QRect picture = tile(i)->pictureRect();
        return picture.topLeft() + QPoint(picture.width() / 2, picture.height() / 2);
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, const QPoint& at) const
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), QPointF(window->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
    void press(Qt::MouseButton button, const QPoint& at) const { mouse(QEvent::MouseButtonPress, button, at); }
    void release(Qt::MouseButton button, const QPoint& at) const { mouse(QEvent::MouseButtonRelease, button, at); }
    void moveTo(const QPoint& at) const { mouse(QEvent::MouseMove, Qt::NoButton, at); }
    void click(const QPoint& at) const
    {
        press(Qt::LeftButton, at);
        release(Qt::LeftButton, at);
    }

    // Runs `act`; a menu it opens is read, then `choose` gets the chance to
    // trigger one of its actions, then the menu is closed.
    static MenuSeen menuDuring(const std::function<void()>& act, const std::function<void(QMenu*)>& choose = nullptr)
    {
        MenuSeen seen;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || seen.opened)
                return;
            seen.opened = true;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                if (QMenu* sub = action->menu()) {
                    seen.entries << sub->title() + ">";
                    for (QAction* item : sub->actions())
                        seen.entries << (item->isChecked() ? "*" : "") + item->text();
                } else {
                    seen.entries << (action->isChecked() ? "*" : "") + action->text();
                }
            }
            if (choose)
                choose(menu);
            menu->close();
        });
        watch.start();
        act();
        QTest::qWait(20);
        return seen;
    }

    QList<QByteArray> ptzCommands() const { return livewindow::ptzCommands(sim); }

    void selectTile(int i) const
    {
        window->setSelected(window->selectedTile(), false, true);
        window->setSelected(i, true, true);
    }
};

}  // namespace liveinput
