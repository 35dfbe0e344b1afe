#pragma once
// The real program in a temporary application tree on a virtual display,
// remembering the simulator's address, port and user "admin", and the login
// typed on its page with real key presses. Each step returns what went
// wrong, empty when it worked, so that benchmarks can use it as well as
// tests (tests/support/RealProgramLogin.h has the steps as test steps).

#include "core/XmlConfig.h"
#include "tests/support/LogFolderReader.h"
#include "tests/support/TestAppTree.h"
#include "tests/support/VirtualDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QThread>

// Serves the caller's events until done() holds or timeoutMs passes.
template <typename Done>
bool waitUntil(Done done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// Places on the login page at 1920 x 1080, from the page's design table
// (its group box at 460, 410).
namespace loginpage {
constexpr QRect kLoginButton(460 + 500, 410 + 420, 200, 55);
constexpr QPoint kPasswordField(460 + 415 + 200, 410 + 205 + 32);
// The password field's Set button, shown while the field has the focus.
constexpr QRect kPasswordSetButton(460 + 963, 410 + 210, 54, 54);
}  // namespace loginpage

// The login page and the on-screen keyboards scale their design for
// 1920 x 1080 down to a smaller screen: where a place of the design lies
// on a screen of that size.
inline QRect scaledFromDesign(const QRect& design, const QSize& screen)
{
    if (screen.width() >= 1920 && screen.height() >= 1080)
        return design;
    const double sx = screen.width() / 1920.0;
    const double sy = screen.height() / 1080.0;
    return QRect(qRound(design.x() * sx), qRound(design.y() * sy), qRound(design.width() * sx),
                 qRound(design.height() * sy));
}

// True when the program has drawn area of screen: it differs from the
// bare screen and is not all one colour (a window mapped but not yet
// drawn).
inline bool drawnOver(const QImage& screen, const QImage& bare, const QRect& area)
{
    if (screen.isNull())
        return false;
    const QImage part = screen.copy(area);
    if (part == bare.copy(area))
        return false;
    const QRgb first = part.pixel(0, 0);
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (part.pixel(x, y) != first)
                return true;
    return false;
}

// The recorder and user that the login page finds remembered.
struct RememberedFields {
    QByteArray address;
    QByteArray port;
    QByteArray user;
};

// Writes the remembered fields into the tree's settings file, copies the
// program into the tree and starts it on the display; when it returns
// without a failure, the login page shows and takes input: it was shown,
// its window is mapped and drawn. extra: variables added to the program's
// environment.
inline QString launchRealProgramRemembering(const TestAppTree& tree, const RememberedFields& remembered,
                                            const QString& builtProgram, const VirtualDisplay& display,
                                            QProcess& program, const QProcessEnvironment& extra = QProcessEnvironment())
{
    const QByteArray settings = tree.configFile().toLocal8Bit();
    if (!xmlcfg_set_str(settings.constData(), remembered.address.constData(), "monitor_setting", "ip_address")
        || !xmlcfg_set_str(settings.constData(), remembered.port.constData(), "monitor_setting", "port")
        || !xmlcfg_set_str(settings.constData(), remembered.user.constData(), "monitor_setting", "username"))
        return QStringLiteral("the settings file could not be written");
    const QString copy = tree.appDir() + "/pomix";
    if (!QFile::copy(builtProgram, copy))
        return QStringLiteral("the program could not be copied into the tree");
    const QImage bare = display.grab();
    if (bare.isNull())
        return QStringLiteral("the screen could not be read");
    QProcessEnvironment environment = display.programEnvironment();
    environment.insert(extra);
    program.setProcessEnvironment(environment);
    program.start(copy, {});
    if (!program.waitForStarted(10000))
        return QStringLiteral("the program did not start");
    const LogFolderReader log(tree.logDir());
    if (!waitUntil([&log] { return log.text().contains("void FramePwdInputKb::showEvent"); }, 30000))
        return QStringLiteral("the login page did not show");
    if (display.waitForMappedWindow(program.processId()).isEmpty())
        return QStringLiteral("the program's window was not mapped");
    if (!display.waitUntilShows([&bare](const QImage& screen) {
            return drawnOver(screen, bare, scaledFromDesign(loginpage::kLoginButton, screen.size()));
        }))
        return QStringLiteral("the login page was not drawn");
    return {};
}

// The same with the simulator's address, port and the user "admin"
// remembered.
inline QString launchRealProgram(const TestAppTree& tree, quint16 port, const QString& builtProgram,
                                 const VirtualDisplay& display, QProcess& program,
                                 const QProcessEnvironment& extra = QProcessEnvironment())
{
    return launchRealProgramRemembering(tree, {"127.0.0.1", QByteArray::number(port), "admin"}, builtProgram, display,
                                        program, extra);
}

// Clicks the password field of the drawn login page and waits until it has
// the focus: its Set button is drawn.
inline QString focusPasswordField(const VirtualDisplay& display)
{
    const QImage before = display.grab();
    const QPoint field = loginpage::kPasswordField;
    display.movePointer(field.x(), field.y());
    display.xdotool({"click", "1"});
    if (!display.waitUntilChanged(loginpage::kPasswordSetButton, before))
        return QStringLiteral("the password field took no focus");
    return {};
}

// Types the password on the shown login page and moves the focus to Login.
// The keys go out once the password field has the focus.
inline QString typeLoginFields(const VirtualDisplay& display, const QProcess& program, const char* password)
{
    const QByteArray window = display.waitForMappedWindow(program.processId());
    if (window.isEmpty())
        return QStringLiteral("no window of the program shows");
    display.xdotool({"windowfocus", "--sync", QString::fromLatin1(window)});
    const QString focused = focusPasswordField(display);
    if (!focused.isEmpty())
        return focused;
    display.xdotool({"type", "--delay", "50", QString::fromLatin1(password)});
    // Tab past both remember boxes to Login.
    display.xdotool({"key", "--delay", "50", "Tab", "Tab", "Tab"});
    return {};
}

// Presses Login (it has the focus after typeLoginFields).
inline void pressLogin(const VirtualDisplay& display) { display.xdotool({"key", "Return"}); }
