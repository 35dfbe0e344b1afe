#include "OperatorActions.h"

#include "tests/avi/AviTestSupport.h"
#include "tests/support/RealProgramPlayback.h"
#include "tests/support/RealProgramPointer.h"
#include "tests/support/RealProgramSteps.h"
#include "tests/support/ScreenFrameCodes.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <algorithm>
#include <iterator>
#include <cstdio>

namespace {

const QByteArray kBarButtonReleased = "MainWin--button ";
const QByteArray kLiveShown = "MainWin: live view shown\n";
const QByteArray kPlaybackDrawn = "PlaybackWin::drawVideoWin:";
// Logged when a camera's days of recordings are in, just before the
// calendar marks them.
const QByteArray kCalendarListed = "GetRecordingDate--list count--nCount=";
// The program's answers take this long at most on a loaded machine.
constexpr int kAnswerMs = 30000;
// The screen shows its change this long after the program took the input.
constexpr int kScreenMs = 20000;
// The screen is 1080 pixels high: the side panel is laid out for it.
constexpr int kWindowHeight = 1080;
constexpr int kPtzLeftButton = pointer::kPtzLeftButton;
// An exported minute of the simulator's recording holds this many pictures.
constexpr int kExportPictures = 60 * ShiftMedia::kFramesPerSecond;

LiveBarButton layoutButton(int columns)
{
    switch (columns) {
    case 1:
        return LiveBarButton::OneChannel;
    case 2:
        return LiveBarButton::FourChannels;
    case 3:
        return LiveBarButton::NineChannels;
    default:
        return LiveBarButton::SixteenChannels;
    }
}

QString failed(const char* what) { return QString::fromLatin1(what); }

}  // namespace

OperatorActions::OperatorActions(ShiftContext& context, QString exportFolder)
    : m_context(context), m_exportFolder(std::move(exportFolder))
{
    QDir().mkpath(m_exportFolder);
}

QList<OperatorActions::Action> OperatorActions::actionsOfScreen()
{
    switch (m_context.state.screen) {
    case ShiftScreen::Live: {
        QList<Action> actions{{"layout", [this] { return randomLayout(); }},
                              {"bar dialog", [this] { return barDialog(); }},
                              {"event list", [this] { return eventList(); }},
                              {"PTZ press", [this] { return ptzPress(); }},
                              {"logout", [this] { return logout(); }},
                              {"playback with a search", [this] { return enterPlayback(); }}};
        if (m_context.state.columns > 1)
            actions.append({"tile drag", [this] { return tileDrag(); }});
        if (m_context.state.columns < 4)
            actions.append({"next page", [this] { return nextPage(); }});
        return actions;
    }
    case ShiftScreen::Playback:
        return {{"search", [this] { return searchAndPlay(); }},
                {"seek", [this] { return seek(); }},
                {"reverse", [this] { return reverse(); }},
                {"export of a minute", [this] { return exportMinute(); }},
                {"back to live", [this] { return backToLive(); }}};
    case ShiftScreen::Login:
        return {{"login", [this] { return login(); }}};
    }
    return {};
}

QString OperatorActions::randomAction(QString* failure)
{
    const QList<Action> actions = actionsOfScreen();
    const Action& action = actions.at(m_context.pick(int(actions.size())));
    *failure = action.run();
    return QString::fromLatin1(action.name);
}

// ---- checks ------------------------------------------------------------------

qint64 OperatorActions::liveTilesMove(int boundMs)
{
    m_context.stepLog();
    const int columns = m_context.state.columns;
    const LiveTileWatch tiles(m_context.display, gridCells(m_context.state.videoArea, columns, columns));
    // The tiles past the last channel show nothing.
    std::vector<int> expected(size_t(columns * columns), -1);
    const int occupied = m_context.state.occupiedTiles(SixteenTileSession::kChannels);
    std::fill(expected.begin(), expected.begin() + occupied, LiveTileWatch::kAnyChannel);
    return tiles.waitAllAdvancing(expected, boundMs);
}

bool OperatorActions::playbackPlays(int boundMs)
{
    int first = -1;
    return waitUntil(
        [&] {
            const std::optional<recsim::FrameCode> code =
                pictureFrameCode(m_context.display.grab(), playbackscreen::kTile);
            if (!code)
                return !m_context.running();
            if (first < 0)
                first = code->frame;
            return code->frame != first;
        },
        boundMs)
        && m_context.running();
}

QString OperatorActions::screenWorks(int boundMs)
{
    switch (m_context.state.screen) {
    case ShiftScreen::Live:
        return liveTilesMove(boundMs) >= 0 ? QString() : failed("the live tiles show no moving pictures");
    case ShiftScreen::Playback:
        // A playback the recorder ended stays ended: a new search plays.
        if (playbackPlays(boundMs))
            return {};
        return searchAndPlay();
    case ShiftScreen::Login:
        return login();
    }
    return {};
}

// The bar takes a click: another layout is taken (a click on the layout
// shown changes nothing and logs nothing).
QString OperatorActions::barAnswers() { return randomLayout(); }

// ---- live ----------------------------------------------------------------------

QString OperatorActions::layout(int columns)
{
    const int released = m_context.stepLog().count(kBarButtonReleased);
    clickBarButton(m_context.display, layoutButton(columns));
    if (!m_context.waitLog(kBarButtonReleased, released + 1, kAnswerMs))
        return failed("the layout button was not taken");
    m_context.state.columns = columns;
    return liveTilesMove(kScreenMs) >= 0 ? QString() : failed("the new layout's tiles show no moving pictures");
}

QString OperatorActions::randomLayout()
{
    int columns = m_context.between(1, 3);
    if (columns >= m_context.state.columns)
        ++columns;
    return layout(columns);
}

QString OperatorActions::nextPage()
{
    const VirtualDisplay& display = m_context.display;
    const QProcess& program = m_context.session.program;
    const int windows = shownWindowCount(display, program);
    clickBarButton(display, LiveBarButton::PageList);
    if (!waitUntil([&] { return shownWindowCount(display, program) == windows + 1; }, kAnswerMs))
        return failed("the page list did not open");
    display.xdotool({"key", "--delay", "50", "Down", "Return"});
    if (!waitUntil([&] { return shownWindowCount(display, program) == windows; }, kAnswerMs))
        return failed("the page list did not close");
    return liveTilesMove(kScreenMs) >= 0 ? QString() : failed("the next page's tiles show no moving pictures");
}

QString OperatorActions::tileDrag()
{
    const int columns = m_context.state.columns;
    const QList<QRect> cells = gridCells(m_context.state.videoArea, columns, columns);
    // Between tiles that show a channel.
    const int occupied = m_context.state.occupiedTiles(SixteenTileSession::kChannels);
    if (occupied < 2)
        return liveTilesMove(kScreenMs) >= 0 ? QString() : failed("the tiles show no moving pictures");
    const int from = m_context.pick(occupied);
    const int to = (from + 1 + m_context.pick(occupied - 1)) % occupied;
    pointer::pressAt(m_context.display, cells[from].center());
    pointer::moveTo(m_context.display, (cells[from].center() + cells[to].center()) / 2);
    pointer::moveTo(m_context.display, cells[to].center());
    pointer::release(m_context.display);
    return liveTilesMove(kScreenMs) >= 0 ? QString() : failed("the tiles show no moving pictures after the drag");
}

// The bar's dialogs, each with the line its showing logs.
namespace {
struct BarDialog {
    LiveBarButton button;
    const char* shown;
};
constexpr BarDialog kBarDialogs[] = {
    {LiveBarButton::Options, "HPanel: QMonitorSettingsDialog shown\n"},
    {LiveBarButton::SequentialSetting, "HPanel: QMonitorSequentialSettingDialog shown\n"},
    {LiveBarButton::About, "HPanel: QAboutDialog shown\n"},
};
constexpr int kBarDialogCount = int(std::size(kBarDialogs));
}  // namespace

QString OperatorActions::barDialog() { return barDialog(m_context.pick(kBarDialogCount)); }

QString OperatorActions::barDialog(int which)
{
    const BarDialog& dialog = kBarDialogs[which];
    clickBarButton(m_context.display, dialog.button);
    if (!m_context.waitLog(dialog.shown, kAnswerMs))
        return QStringLiteral("the dialog did not show: %1").arg(QString::fromLatin1(dialog.shown).trimmed());
    m_context.hold(m_context.between(200, 2000));
    pressKeys(m_context.display, {"Escape"});
    return barAnswers();
}

QString OperatorActions::eventList()
{
    SixteenTileSession& session = m_context.session;
    session.sim.addDemoEvent();
    session.sim.pushNotify("1\n");
    // The button blinks: a click in its shown half opens the dialog.
    const QByteArray shown = "HPanel: QEventNotificationDialog shown\n";
    for (int attempt = 0; attempt < 40 && !m_context.stepLog().contains(shown); ++attempt) {
        pointer::clickAt(m_context.display, pointer::eventNotificationButton());
        m_context.waitLog(shown, 1500);
    }
    if (!m_context.stepLog().contains(shown))
        return failed("the event list did not open");
    m_context.hold(m_context.between(200, 3000));
    pressKeys(m_context.display, {"Escape"});
    return barAnswers();
}

QString OperatorActions::ptzPress()
{
    const int columns = m_context.state.columns;
    const QList<QRect> cells = gridCells(m_context.state.videoArea, columns, columns);
    const int occupied = m_context.state.occupiedTiles(SixteenTileSession::kChannels);
    if (occupied < 1)
        return {};
    const QRect tile = cells[m_context.pick(occupied)];
    std::optional<recsim::FrameCode> shown;
    if (!waitUntil([&] { return (shown = tileFrameCode(m_context.display.grab(), tile)).has_value(); }, kScreenMs))
        return failed("the tile to steer shows no picture");
    pointer::clickAt(m_context.display, tile);
    const qsizetype before = m_context.session.sim.requests("/cgi-bin/ptz.cgi").size();
    pointer::pressAt(m_context.display, pointer::sidePanelButton(kPtzLeftButton, kWindowHeight).center());
    const bool sent = waitUntil(
        [&] { return m_context.session.sim.requests("/cgi-bin/ptz.cgi").size() > before || !m_context.running(); },
        kAnswerMs);
    pointer::release(m_context.display);
    if (!m_context.running())
        return failed("the program ended");
    // The pad steers a camera once the live view has read its capability
    // (its log says so); before that a press sends nothing.
    m_context.stepLog();
    if (!sent && m_context.ptzKnown(shown->channel))
        return QStringLiteral("the PTZ press for channel %1 reached no recorder").arg(shown->channel);
    return liveTilesMove(kScreenMs) >= 0 ? QString() : failed("the tiles show no moving pictures after PTZ");
}

QString OperatorActions::logout()
{
    clickBarButton(m_context.display, LiveBarButton::Logout);
    if (!m_context.waitLog("monitor doLogout end\n", kAnswerMs) || !m_context.waitLog(shiftlog::kLoginPageShown, kAnswerMs))
        return failed("logout did not bring the login page");
    m_context.state.screen = ShiftScreen::Login;
    return {};
}

QString OperatorActions::login()
{
    const int logins = m_context.stepLog().count(shiftlog::kLoginEnd);
    pointer::clickAt(m_context.display, loginpage::kLoginButton);
    if (!m_context.waitLog(shiftlog::kLoginEnd, logins + 1, 60000))
        return failed("the login page took no login");
    m_context.state.screen = ShiftScreen::Live;
    const QRect area = loggedVideoArea(QString::fromLatin1(m_context.stepLog()));
    if (area.width() > 400)
        m_context.state.videoArea = area;
    return liveTilesMove(60000) >= 0 ? QString() : failed("the tiles show no moving pictures after the login");
}

// ---- playback --------------------------------------------------------------------

QString OperatorActions::enterPlayback()
{
    pointer::clickAt(m_context.display, playbackscreen::kPlaybackButton);
    if (!m_context.waitLog(kPlaybackDrawn, kAnswerMs))
        return failed("the playback screen did not show");
    m_context.state.screen = ShiftScreen::Playback;
    return searchAndPlay();
}

// A camera with recordings (one step down the tree from where it stands),
// its marked day (or the day searched before: every camera but the first
// has its recordings on that day) and Search: the tile plays.
QString OperatorActions::searchAndPlay()
{
    const VirtualDisplay& display = m_context.display;
    const int searches = m_context.stepLog().count("doSearch-uChannelIndex=");
    std::optional<QPoint> marked;
    for (int attempt = 0; attempt < 3 && !marked; ++attempt) {
        const int listings = m_context.stepLog().count(kCalendarListed);
        pointer::clickAt(display, playbackscreen::kCameraTreeBlank);
        display.xdotool({"key", "Down"});
        // The day searched before shows as chosen, no longer as marked: once
        // the next camera's days are in, that day is the one to search.
        if (m_searchedDay && m_context.waitLog(kCalendarListed, listings + 1, 10000)) {
            waitUntil([&] { return (marked = markedCalendarDay(display.grab())).has_value(); }, 2000);
            if (!marked)
                marked = m_searchedDay;
            break;
        }
        waitUntil([&] { return (marked = markedCalendarDay(display.grab())).has_value() || !m_context.running(); },
                  10000);
    }
    if (!marked && m_searchedDay)
        marked = m_searchedDay;
    if (!marked)
        return failed("the calendar marks no day of recordings");
    m_searchedDay = marked;
    pointer::clickAt(display, *marked);
    pointer::clickAt(display, playbackscreen::kSearchButton);
    if (!m_context.waitLog("doSearch-uChannelIndex=", searches + 1, kAnswerMs))
        return failed("the search did not run");
    return playbackPlays(kScreenMs) ? QString() : failed("the found recording does not play");
}

QString OperatorActions::seek()
{
    // Well inside the minute found, so that playing either way goes on
    // long enough to be seen.
    return seekTo(m_context.between(25, 75) / 100.0);
}

QString OperatorActions::seekTo(double fraction)
{
    pointer::clickAt(m_context.display, playbackscreen::timeSliderPoint(fraction));
    if (playbackPlays(kScreenMs))
        return {};
    // A playback that ran to an end of the minute (reverse reaches its
    // start) stays ended after a seek: a new search plays.
    return searchAndPlay();
}

QString OperatorActions::reverse()
{
    // A search or an export leaves the position at the start of the minute,
    // where there is nothing behind to play: backwards from its middle (no
    // draw of the seed, so that the steps after stay those of the seed).
    const QString failure = seekTo(0.5);
    if (!failure.isEmpty())
        return failure;
    pointer::clickAt(m_context.display, playbackscreen::kReverseButton);
    return playbackPlays(kScreenMs) ? QString() : failed("playback does not play backwards");
}

QString OperatorActions::backToLive()
{
    const int shown = m_context.stepLog().count(kLiveShown);
    pointer::clickAt(m_context.display, playbackscreen::kMonitorButton);
    if (!m_context.waitLog(kLiveShown, shown + 1, kAnswerMs))
        return failed("the live view did not show");
    m_context.state.screen = ShiftScreen::Live;
    return liveTilesMove(kScreenMs) >= 0 ? QString() : failed("the tiles show no moving pictures back from playback");
}

// Today 11:00 to 11:01 of the first camera by keys (the camera list has the
// focus and the first camera; Tab steps through the sections of a date),
// the file chosen in the save dialog, OK; the progress box closes by itself
// and the file holds every picture of the minute.
QString OperatorActions::exportMinute()
{
    const VirtualDisplay& display = m_context.display;
    const QString path = QStringLiteral("%1/shift-%2.avi").arg(m_exportFolder).arg(m_exports + 1);
    QFile::remove(path);
    pointer::clickAt(display, playbackscreen::kExportButton);
    if (!m_context.waitLog("updateCameraList - have permission for channel 0\n", kAnswerMs))
        return failed("the export dialog did not show");
    display.xdotool({"key", "--delay", "80", "Tab", "Tab", "Tab", "Tab"});
    display.xdotool({"type", "--delay", "80", "1100"});
    display.xdotool({"key", "--delay", "80", "Tab", "Tab", "Tab", "Tab"});
    display.xdotool({"type", "--delay", "80", "1101"});
    pointer::clickAt(display, playbackscreen::kExportSaveAsButton);
    const QByteArray window =
        display.xdotool({"search", "--sync", "--onlyvisible", "--name", "^Save File$"}).split('\n').first();
    if (window.isEmpty())
        return failed("the save dialog did not show");
    display.xdotool({"windowfocus", "--sync", QString::fromLatin1(window)});
    display.xdotool({"type", "--delay", "30", path});
    display.xdotool({"key", "Return"});
    if (!m_context.waitLog("file=" + QFile::encodeName(path) + "\n", kAnswerMs)
        || !waitUntil([&] { return showsText(display.grab(), playbackscreen::kExportDates); }, kScreenMs))
        return failed("the export dialog did not take the file");
    pointer::clickAt(display, playbackscreen::kExportOkButton);
    if (!m_context.waitLog("QConvertToAviFileDialog--accept-cAviName=", kAnswerMs))
        return failed("the export dialog did not take OK");
    if (!m_context.waitLog("closeProgressBoxDialog\n", 240000))
        return failed("the export's progress box did not close");
    pressKeys(display, {"Escape"});
    ++m_exports;
    const QMap<QString, int> packets = Tools::streamCounts(path, "-count_packets", "nb_read_packets");
    const int pictures = packets.value(QStringLiteral("video"));
    std::printf("  export %d: %d pictures in %s\n", m_exports, pictures, qPrintable(path));
    if (pictures < kExportPictures)
        return QStringLiteral("the exported minute holds %1 pictures of %2").arg(pictures).arg(kExportPictures);
    QFile::remove(path);
    // The export played the minute to its end: a new search plays.
    return searchAndPlay();
}

// Every screen and dialog the random steps reach, once, in an order each
// can be reached from the one before; ends on the live view on 16 tiles.
// What the program makes at a screen's first showing and keeps (its
// widgets, the file dialog's model, fonts and pictures loaded once) is
// then in the figures taken after it.
QString OperatorActions::visitEveryScreen()
{
    QList<std::function<QString()>> visits{[this] { return layout(1); },
                                           [this] { return nextPage(); },
                                           [this] { return layout(2); },
                                           [this] { return tileDrag(); },
                                           [this] { return ptzPress(); },
                                           [this] { return eventList(); }};
    for (int dialog = 0; dialog < kBarDialogCount; ++dialog)
        visits.append([this, dialog] { return barDialog(dialog); });
    visits << [this] { return logout(); } << [this] { return login(); } << [this] { return enterPlayback(); }
           << [this] { return seek(); } << [this] { return reverse(); } << [this] { return exportMinute(); }
           << [this] { return backToLive(); } << [this] { return returnToSixteenTiles(); };
    for (const auto& visit : visits) {
        const QString failure = visit();
        if (!failure.isEmpty())
            return failure;
    }
    return {};
}

QString OperatorActions::returnToSixteenTiles()
{
    QString failure;
    if (m_context.state.screen == ShiftScreen::Login)
        failure = login();
    else if (m_context.state.screen == ShiftScreen::Playback)
        failure = backToLive();
    if (!failure.isEmpty())
        return failure;
    return m_context.state.columns == 4 ? screenWorks(kScreenMs) : layout(4);
}
