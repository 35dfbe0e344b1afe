#pragma once
// An X server of its own (Xvfb, 1920x1080 unless another screen size is
// given) on a free display for one test, xdotool run against it, and
// pictures of the whole screen.

#include "tests/support/DisplayGrab.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <functional>

class VirtualDisplay {
public:
    explicit VirtualDisplay(const QSize& screenSize = QSize(1920, 1080)) : m_size(screenSize) {}

    // Another screen size for the next start.
    void setScreenSize(const QSize& screenSize) { m_size = screenSize; }
    QSize screenSize() const { return m_size; }

    bool start()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        // -displayfd: the server picks a free display and writes its number.
        const QString screen = QStringLiteral("%1x%2x24").arg(m_size.width()).arg(m_size.height());
        m_server.setArguments({"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"});
        m_server.start();
        if (!m_server.waitForStarted(10000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (m_number.isEmpty() && clock.elapsed() < 20000) {
            m_server.waitForReadyRead(200);
            m_number += m_server.readAllStandardOutput().trimmed();
        }
        return !m_number.isEmpty();
    }

    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

    QString name() const { return QStringLiteral(":") + QString::fromLatin1(m_number); }

    // Runs xdotool on the display; its standard output.
    QByteArray xdotool(const QStringList& arguments) const
    {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", name());
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(30000);
        return tool.readAllStandardOutput();
    }

    // Moves the pointer to (x, y) and returns once the server has it there.
    // xdotool's synchronous move waits for the pointer to move and never
    // returns when it stands there already: it is first put a pixel beside.
    void movePointer(int x, int y) const
    {
        xdotool({"mousemove", QString::number(x > 0 ? x - 1 : x + 1), QString::number(y)});
        xdotool({"mousemove", "--sync", QString::number(x), QString::number(y)});
    }

    // The whole screen as it shows now; a null picture when the grab failed.
    QImage grab() const { return grabDisplay(name()); }

    // The same, also kept as PNG at pngPath for a person to review.
    QImage grab(const QString& pngPath) const
    {
        const QImage screen = grab();
        if (!screen.isNull())
            screen.save(pngPath);
        return screen;
    }

    // Grabs the whole screen fps times a second until ffmpeg is stopped:
    // each picture width x height bytes of 8-bit grey (luma) on its standard
    // output, in the order grabbed, and for each a line on its standard error
    // with "pts:<time of the grab>" (in the "time_base: <a>/<b>" of seconds
    // it prints before, counted from the epoch). False when it did not start.
    bool startGreyCapture(QProcess& ffmpeg, int fps) const
    {
        const QString videoSize = QStringLiteral("%1x%2").arg(m_size.width()).arg(m_size.height());
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-hide_banner", "-v",          "info", "-f",       "x11grab",  "-framerate", QString::number(fps),
                      "-video_size",  videoSize,     "-i",   name(),     "-copyts",  "-vf",        "showinfo",
                      "-fps_mode",    "passthrough", "-f",   "rawvideo", "-pix_fmt", "gray",       "-"});
        return ffmpeg.waitForStarted(10000);
    }

    // Waits until the screen shows what `shows` looks for; false after
    // timeoutMs. The pictures are taken a few times a second only: reading
    // the whole screen without a pause keeps a loaded X server from drawing
    // the program's changes.
    bool waitUntilShows(const std::function<bool(const QImage&)>& shows, int timeoutMs = 30000) const
    {
        return pollUntil([&] { return shows(grab()); }, 250, timeoutMs);
    }

    // Waits until area of the screen looks other than it did in before;
    // false after timeoutMs.
    bool waitUntilChanged(const QRect& area, const QImage& before, int timeoutMs = 30000) const
    {
        const QImage was = before.copy(area);
        return waitUntilShows([&](const QImage& screen) { return !screen.isNull() && screen.copy(area) != was; },
                              timeoutMs);
    }

    // The first mapped window of the process pid, once there is one; empty
    // after timeoutMs.
    QByteArray waitForMappedWindow(qint64 pid, int timeoutMs = 30000) const
    {
        QByteArray window;
        pollUntil(
            [&] {
                window = xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)}).split('\n').first();
                return !window.isEmpty();
            },
            100, timeoutMs);
        return window;
    }

    // How many windows of the process pid are mapped now.
    int mappedWindowCount(qint64 pid) const
    {
        const QList<QByteArray> lines = xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)}).split('\n');
        return int(std::count_if(lines.begin(), lines.end(), [](const QByteArray& line) { return !line.isEmpty(); }));
    }

    // Waits until more than `than` windows of the process pid are mapped;
    // false after timeoutMs.
    bool waitForMoreMappedWindows(qint64 pid, int than, int timeoutMs = 30000) const
    {
        return pollUntil([&] { return mappedWindowCount(pid) > than; }, 100, timeoutMs);
    }

    // The environment of a program shown on this display by Qt's xcb platform.
    QProcessEnvironment programEnvironment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", name());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QT_QPA_PLATFORM_PLUGIN_PATH");
        return env;
    }

private:
    // Looks whether done() holds every pauseMs, serving the caller's events
    // in between; false after timeoutMs.
    static bool pollUntil(const std::function<bool()>& done, int pauseMs, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeoutMs)
                return false;
            QEventLoop pause;
            QTimer::singleShot(pauseMs, &pause, &QEventLoop::quit);
            pause.exec();
        }
        return true;
    }

    QSize m_size;
    QProcess m_server;
    QByteArray m_number;
};
