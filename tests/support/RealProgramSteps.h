#pragma once
// Steps of a person at the real program on a virtual display: pointer
// clicks at screen positions, key presses, the live view's control bar by
// button, and waits on what the program writes (its log, its settings).
// The waits are test steps (QVERIFY), so they are called from a test
// function directly, which checks QTest::currentTestFailed() after them.

#include "core/XmlConfig.h"
#include "tests/support/LogFolderReader.h"
#include "tests/support/VirtualDisplay.h"

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QStringList>
#include <QtTest>

// Xvfb and xdotool, which the scripted runs need, are installed.
inline bool realInputToolsInstalled()
{
    return !QStandardPaths::findExecutable("xdotool").isEmpty() && !QStandardPaths::findExecutable("Xvfb").isEmpty();
}

// Ends the program as the system would (SIGTERM): it must shut down in
// order and exit with code 0.
inline void endRealProgram(QProcess& program)
{
    program.terminate();
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// Moves the pointer to (x, y) and clicks the left button there.
inline void clickAt(const VirtualDisplay& display, const QPoint& at)
{
    display.movePointer(at.x(), at.y());
    display.xdotool({"click", "1"});
}

// Presses and releases the keys in turn (xdotool key names).
inline void pressKeys(const VirtualDisplay& display, const QStringList& keys)
{
    display.xdotool(QStringList{"key", "--delay", "50"} + keys);
}

// How many windows of the program are shown: its main window, and one more
// for each open pop-up (a combo box's list, a menu).
inline int shownWindowCount(const VirtualDisplay& display, const QProcess& program)
{
    const QByteArray windows =
        display.xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())}).trimmed();
    return windows.isEmpty() ? 0 : int(windows.count('\n')) + 1;
}

// The control bar of the live view on a 1920-pixel wide screen: where each
// button lies (the bar does not scale; its row is placed from a design
// table, the right group anchored to the screen's right edge).
enum class LiveBarButton {
    Monitor,
    OneChannel,
    FourChannels,
    SixChannels,
    EightChannels,
    NineChannels,
    TenChannels,
    TwelveChannels,
    SixteenChannels,
    PageList,
    SequentialMode,
    SequentialSetting,
    Options,
    About,
    Logout,
};

inline QRect liveBarButtonRect(LiveBarButton button)
{
    constexpr int kLayoutButtonStep = 47;
    switch (button) {
    case LiveBarButton::Monitor:
        return {12, 5, 50, 44};
    case LiveBarButton::OneChannel:
    case LiveBarButton::FourChannels:
    case LiveBarButton::SixChannels:
    case LiveBarButton::EightChannels:
    case LiveBarButton::NineChannels:
    case LiveBarButton::TenChannels:
    case LiveBarButton::TwelveChannels:
    case LiveBarButton::SixteenChannels: {
        const int k = int(button) - int(LiveBarButton::OneChannel);
        return {372 + k * kLayoutButtonStep, 9, 41, 38};
    }
    case LiveBarButton::PageList:
        return {762, 9, 56, 38};
    case LiveBarButton::SequentialMode:
        return {824, 9, 27, 38};
    case LiveBarButton::SequentialSetting:
        return {852, 9, 14, 38};
    case LiveBarButton::Options:
        return {1716, 9, 41, 38};
    case LiveBarButton::About:
        return {1820, 9, 41, 38};
    case LiveBarButton::Logout:
        return {1867, 9, 41, 38};
    }
    return {};
}

inline void clickBarButton(const VirtualDisplay& display, LiveBarButton button)
{
    clickAt(display, liveBarButtonRect(button).center());
}

// Waits until the log holds line at least count times.
inline void waitForLogLine(const LogFolderReader& log, const QByteArray& line, int count = 1, int timeoutMs = 30000)
{
    QTRY_VERIFY2_WITH_TIMEOUT(log.count(line) >= count,
                              qPrintable(QStringLiteral("%1 times: %2").arg(count).arg(QString::fromLatin1(line))),
                              timeoutMs);
}

// The full on-screen keyboard at 1920 x 1080: the centre of the key that
// enters c (a to z, 0 to 9, "." and "/"), from the keyboard's key grid (a
// panel at 450, 200, its key block 50, 190 inside it, keys 60 wide on a
// 65-pixel pitch, the digit block from x 630); a null point for any other
// character.
inline QPoint onScreenKeyCentre(char c)
{
    static const char* const kRows[] = {"abcdefghi123", "jklmnopqr456", "stuvwxyz 789", "         0./"};
    constexpr int kBlockX = 450 + 50;
    constexpr int kBlockY = 200 + 190;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 12; ++column) {
            if (c == ' ' || kRows[row][column] != c)
                continue;
            const int x = column < 9 ? 10 + 65 * column : 630 + 65 * (column - 9);
            return {kBlockX + x + 30, kBlockY + 10 + 65 * row + 30};
        }
    return {};
}

// Done on the full on-screen keyboard at 1920 x 1080.
inline QPoint onScreenKeyboardDone() { return {450 + 680 + 95, 200 + 490 + 30}; }

// Clicks the keys of text one after the other on the shown keyboard.
inline void typeOnScreenKeyboard(const VirtualDisplay& display, const QByteArray& text)
{
    for (const char c : text) {
        const QPoint key = onScreenKeyCentre(c);
        QVERIFY2(!key.isNull(), "a character of the keyboard's plain keys");
        clickAt(display, key);
    }
}

// A value of the program's settings group "monitor_setting"; an empty
// section reads a key of the group itself.
inline QByteArray monitorSetting(const QString& settingsFile, const char* section, const char* key)
{
    const QByteArray path = settingsFile.toLocal8Bit();
    char value[256] = {};
    if (section && *section)
        xmlcfg_get_data(path.constData(), value, int(sizeof value), "monitor_setting", section, key);
    else
        xmlcfg_get_str(path.constData(), "", value, int(sizeof value), "monitor_setting", key);
    return QByteArray(value);
}

// A switch of the group "monitor_setting" ("1" or "true" is on); false when
// it is missing.
inline bool monitorSettingOn(const QString& settingsFile, const char* key)
{
    return xmlcfg_get_bool(settingsFile.toLocal8Bit().constData(), false, "monitor_setting", key);
}
