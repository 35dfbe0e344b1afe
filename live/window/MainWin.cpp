// Construction and destruction of the live window, with the profile summary
// its destruction logs.
#include "live/window/MainWin.h"

#include "core/DebugLog.h"
#include "core/TimeFunctions.h"
#include "live/panels/VPanel.h"
#include "media/stream/QHttpMonitorStream.h"
#include "recorder/KeloMultiAgent.h"
#include "video/QVideoWindow.h"
#include "widgets/boxes/FramedBoxLook.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QAction>
#include <QTimer>

namespace {
// The QWidget selector also matches child widgets, so tiles and panels inside the window take this
// background unless they set their own style.
const char* const kStyleSheet =
    "QWidget {background-color: rgb(58, 63, 72);} QMenu {background-color: rgb(180,220,246);border-color: "
    "darkslategray;border-width: 1px;border-style: solid;padding: 1px;font-size: 12pt;font-family: Arial;}";
}

MainWin::MainWin(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setAutoFillBackground(true);
    setUpdatesEnabled(true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    if (parent)
        setGeometry(0, 0, parent->width(), parent->height());
    setCursor(FramedBoxLook::arrowCursor());
    setStyleSheet(QString::fromLatin1(kStyleSheet));

    const auto checkable = [this](const QString& text) {
        auto* action = new QAction(text, this);
        action->setCheckable(true);
        return action;
    };
    fullScreenAction = checkable(tr("Full screen"));
    connect(fullScreenAction, &QAction::triggered, this, &MainWin::keepFullScreen);
    deinterlaceAction = checkable(tr("Deinterlace"));
    keepAspectRatioAction = checkable(tr("Keep aspect ratio"));
    keepOriginalSizeAction = checkable(tr("Keep original size"));
    streamAutoAction = checkable(tr("Auto"));
    for (QAction*& action : streamAction)
        action = checkable(QString());
    connectInputActions();
    hide();
}

MainWin::~MainWin()
{
    // Raised before the teardown starts, so code that runs during the steps below can tell the
    // window is going.
    bDestroying = true;
    abandonManualRecording();
    // No agent posts to the window from here on.
    stopMasterAgent();
    delete kbFilter;
    kbFilter = nullptr;
    releaseMouse();

    // The summary reads the tiles' streams, so it must come before either is deleted.
    if (!videoWin.empty())
        logProfileSummary();

    // A deleted action takes itself off its parent's child list, so QWidget's destructor does not
    // delete it again.
    for (QAction* action :
         {fullScreenAction, deinterlaceAction, keepAspectRatioAction, keepOriginalSizeAction, streamAutoAction})
        delete action;
    for (QAction* action : streamAction)
        delete action;
    for (QTimer* timer : {autoSwitchTimer, touchAndGoTimer, zoomOutTimer, zoomInTimer, profileTimer, ptzTimer, cpuTimer,
                          contextMenuTimer, cpuSliderTimer, checkGuestTimer, repaintTimer, catchUpTimer}) {
        // The timers are null until init makes them, and the window may be destroyed without it.
        if (timer) {
            timer->stop();
            delete timer;
        }
    }
    if (highlightTimer)
        highlightTimer->stop();
    delete vPanel;
    vPanel = nullptr;

    // Streams first: a stream unbinds itself from its tile when it goes.
    for (QPointer<QHttpMonitorStream>& stream : monitorStream)
        delete stream.data();
    // A QPointer turns null when its stream is deleted elsewhere, so the loop above cannot delete
    // a stream twice.
    monitorStream.clear();
    for (QVideoWindow*& tile : videoWin) {
        delete tile;
        // Nulled at once, so code run while a later tile is deleted finds null here, not a freed
        // tile.
        tile = nullptr;
    }
    videoWin.clear();

    delete masterAgent;
    masterAgent = nullptr;
    VideoWinChannelID.clear();
    TotalNowChannelID.clear();
    DisplayMode.clear();
    DebugOutput("MainWin::~MainWin---0-20-end\n");
}

void MainWin::logProfileSummary() const
{
    // Unsigned subtraction stays right when the millisecond count has wrapped past 32 bits since
    // the start.
    const unsigned elapsed = GetTimerMS() - profileStartTime;
    // Zero would be a divisor below.
    if (elapsed == 0)
        return;
    float received = 0, decoded = 0, dropped = 0, drawn = 0, drawTime = 0, decodeTime = 0;
    const int tiles = qMax(currentLayoutTiles(), 1);
    for (int i = 0; i < tiles && i < int(videoWin.size()); ++i) {
        const QBaseStream* stream = videoWin[size_t(i)] ? videoWin[size_t(i)]->stream() : nullptr;
        // A tile without a stream adds nothing yet still counts in the divisor n: with two streams
        // on a four-tile layout the averages are half of those two streams' mean.
        if (!stream)
            continue;
        received += float(stream->framesReceived.load());
        decoded += float(stream->framesDecoded.load());
        dropped += float(stream->framesDropped.load());
        drawn += float(stream->framesDrawn.load());
        drawTime += float(stream->drawTimeUs.load());
        decodeTime += float(stream->decodeTimeUs.load());
    }
    const float t = float(elapsed);
    const float n = float(tiles);
    DebugOutput("total receive frame: %.0f, decode frame: %.0f, drop frame: %.0f\n", double(received), double(decoded),
                double(dropped));
    DebugOutput("total draw frame: %.0f\n", double(drawn));
    DebugOutput("total time used: %d seconds\n", int(elapsed / 1000));
    // The times are in microseconds and t in milliseconds: the period is t * 1000 microseconds,
    // and the factor 100 for percent leaves t * 10. Four tiles drawing for 500000 us each in 10000
    // ms give 2000000 / (10000 * 4 * 10) = 5%.
    DebugOutput("average time used for drawing per channel: %.2f%%\n", double(drawTime / (t * n * 10)));
    DebugOutput("average time used for decoding per channel: %.2f%%\n", double(decodeTime / (t * n * 10)));
    DebugOutput("average decode frame rate per channel: %.2f fps\n", double(1000 * decoded / (t * n)));
    DebugOutput("average draw frame rate per channel: %.2f fps\n", double(1000 * drawn / (t * n)));
    DebugOutput("average frame drop per channel: %.2f fps\n", double(1000 * dropped / (t * n)));
    // The share is of decoded plus dropped, not of received: 95 decoded and 5 dropped give 5%. The
    // check avoids dividing by zero.
    if (decoded != 0 || dropped != 0)
        DebugOutput("average frame drop: %.2f%%\n\n", double(100 * dropped / (decoded + dropped)));
}
