// The live window as a user meets it, against the recorder simulator run as
// its own process on loopback (so the figures are the client's alone):
//   - from pressing Login on the login page to all 16 tiles showing a
//     picture (three logins after one to warm up; target at most 2 s);
//   - the whole client's CPU time (receiving, decoding, drawing, repaints)
//     with 16 live 30 fps tiles, as a ratio to decoding the frames it
//     decoded with libavcodec alone, each picture copied out in the form the
//     video plug-in hands it over (I420), for 1280x720 (target at most 1.2)
//     and 352x240. The reference decodes as the client does: each channel
//     in a thread of its own at the frame rate. Beside it: the 16 channels
//     round-robin in one thread (with the hand-over, decoding only, into
//     BGR24) and one channel after the other (bench/support/ReferenceDecoding.h).
//     Measured in turns of 4 s, the references after each
//     (bench/support/CpuInTurns.h);
//   - the client's resident memory with 16 tiles of 1280x720 (target at most
//     300 MB).
//
//   bench_live_window [seconds per measurement]      (default 20)

#include "app/startup/ProgramSessionSteps.h"
#include "core/AppPaths.h"
#include "core/LangSetting.h"
#include "core/SessionGlobals.h"
#include "core/XmlConfig.h"
#include "live/login/FramePwdInputKb.h"
#include "live/login/SessionSteps.h"
#include "live/window/MainWin.h"
#include "media/decode/QCodecPool.h"
#include "media/stream/QHttpMonitorStream.h"
#include "video/QVideoWindow.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"

#include "bench/support/CpuInTurns.h"
#include "bench/support/ReferenceDecoding.h"
#include "bench/support/SimProcess.h"
#include "bench/support/ThreadTimes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int kChannels = 16;
constexpr int kFps = 30;
constexpr const char* kUser = "admin";
constexpr const char* kPassword = "bench-pw";

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// CPU seconds of the streams' decoding threads (decoding, conversion and
// drawing into the tiles); the rest of the client is the GUI thread
// (receiving, parsing, repaints) and the status agent.
double decodingThreadSeconds()
{
    double seconds = 0;
    for (const ThreadCpu& thread : threadCpuTimes()) {
        if (thread.name.startsWith("QHttpMonitorSt"))
            seconds += thread.seconds;
    }
    return seconds;
}

// The client's own event loop for that long: nothing but its timers and
// sockets wakes the GUI thread.
void serveFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// A live session logged in through the login page.
class Session {
public:
    Session(FramePwdInputKb* page, int port) : m_page(page), m_port(port) {}

    // Seconds from pressing Login to every tile drawing a picture; -1 when
    // that did not happen within 30 s.
    double login()
    {
        const Ui_FramePwdInputKb& ui = m_page->form();
        ui.lineEdit_Ip->setText(QStringLiteral("127.0.0.1"));
        ui.lineEdit_Port->setText(QString::number(m_port));
        ui.textEdit->clear();
        ui.textEdit->insertPlainText(QString::fromLatin1(kUser));
        ui.lineEdit_Pwd->setText(QString::fromLatin1(kPassword));
        QElapsedTimer clock;
        clock.start();
        m_page->on_pushBtn_Ok_clicked();
        while (clock.elapsed() < 30000) {
            if (allTilesDrawn())
                return clock.elapsed() / 1000.0;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        return -1;
    }

    void logout()
    {
        if (mainWin)
            mainWin->doLogout();
        serveFor(2500);  // the page's clean-up removes the session
    }

    static int decodedFrames()
    {
        int frames = 0;
        if (mainWin)
            for (const QPointer<QHttpMonitorStream>& stream : mainWin->monitorStream)
                frames += stream ? stream->framesDecoded.load() : 0;
        return frames;
    }

private:
    static bool allTilesDrawn()
    {
        if (!mainWin || int(mainWin->videoWin.size()) < kChannels)
            return false;
        for (int i = 0; i < kChannels; ++i) {
            const QBaseStream* stream = mainWin->videoWin[size_t(i)]->stream();
            if (!stream || stream->framesDrawn.load() == 0)
                return false;
        }
        return true;
    }

    FramePwdInputKb* m_page;
    int m_port;
};

struct Steady {
    CpuInTurns cpu;
    double decodingCpu = 0;
    double residentMb = 0;
};

constexpr int kTurnMs = 4000;
constexpr int kSettleMs = 3000;

const char* const kReferenceNames[] = {
    "16 channels in 16 threads at 30 fps, as the client decodes them, with the hand-over (I420)",
    "16 channels round-robin in one thread, with the hand-over (I420)",
    "16 channels round-robin in one thread, decoding only",
    "16 channels round-robin in one thread, into BGR24",
    "one channel after the other, with the hand-over (I420)",
};

// The client's CPU in turns of 4 s, each followed by the references
// decoding the frames the client decoded in it. The references run on the
// GUI thread, so the client's pictures wait meanwhile.
Steady measureSteady(int seconds, int width, int height)
{
    Steady s;
    // Before the references' clips and decoders take memory of their own.
    serveFor(kSettleMs);
    s.residentMb = residentMegabytes(QStringLiteral("self"));
    const std::vector<recsim::VideoClip> clips = referenceClips(kChannels, width, height, kFps);
    CpuTurnHooks hooks;
    hooks.settle = serveFor;
    hooks.window = [&s](int ms) {
        ClientWindow window;
        const int decodedBefore = Session::decodedFrames();
        const double cpuBefore = cpuSeconds();
        const double decodingBefore = decodingThreadSeconds();
        QElapsedTimer clock;
        clock.start();
        serveFor(ms);
        window.wall = clock.elapsed() / 1000.0;
        window.cpu = cpuSeconds() - cpuBefore;
        s.decodingCpu += decodingThreadSeconds() - decodingBefore;
        window.framesPerChannel = (Session::decodedFrames() - decodedBefore) / kChannels;
        return window;
    };
    using Output = DirectDecoder::Output;
    ConcurrentReference concurrent(clips, width, height, kFps, Output::I420);
    hooks.reference = [&](int frames) {
        const auto roundRobin = [&](Output output) {
            return referenceSeconds(clips, width, height, frames, output, ReferenceOrder::Interleaved);
        };
        return std::vector<double>{
            concurrent.run(frames), roundRobin(Output::I420), roundRobin(Output::None), roundRobin(Output::Bgr24),
            referenceSeconds(clips, width, height, frames, Output::I420, ReferenceOrder::Sequential)};
    };
    hooks.pause = [](bool) {};
    s.cpu = measureCpuInTurns(std::max(1, seconds * 1000 / kTurnMs), kTurnMs, kSettleMs, hooks);
    return s;
}

void reportSteady(const char* size, const Steady& s)
{
    const CpuInTurns& cpu = s.cpu;
    std::printf("%d live tiles of %s at %d fps, %.1f s in %zu turns:\n", kChannels, size, kFps, cpu.wall,
                cpu.turnRatios.size());
    std::printf("  frames decoded: %d a channel (%.1f a second)\n", cpu.framesPerChannel,
                cpu.framesPerChannel / cpu.wall);
    std::printf("  client CPU: %.2f s = %.1f%% of one core (decoding threads %.2f s, the rest %.2f s)\n", cpu.clientCpu,
                100.0 * cpu.clientCpu / cpu.wall, s.decodingCpu, cpu.clientCpu - s.decodingCpu);
    std::printf("  libavcodec alone, the same frames (CPU s; ratio client / it):\n");
    for (size_t i = 0; i < cpu.referenceCpu.size() && i < std::size(kReferenceNames); ++i)
        std::printf("    %s: %.2f s, ratio %.2f%s\n", kReferenceNames[i], cpu.referenceCpu[i], cpu.ratio(i),
                    i == 0 && std::strstr(size, "1280") ? " (target <= 1.2)" : "");
    std::printf("  each turn's ratio to the first:");
    for (const double ratio : cpu.turnRatios)
        std::printf(" %.2f", ratio);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" POMIX_SCREEN_CONFIG);
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    QTemporaryDir tree;
    for (const char* folder : {"bin", "Config", "Log"})
        QDir(tree.path()).mkpath(QString::fromLatin1(folder));
    AppPaths::setAppDirOverride(tree.path() + QStringLiteral("/bin"));
    // The live view opens in the 16-tile layout.
    xmlcfg_set_int(xmlcfg_settings_file().constData(), kSixteenTileLayout, "monitor_setting", "video_window_layout");
    fillLanguageList();
    sessionSteps() = programSessionSteps();

    QWidget root;
    root.setGeometry(0, 0, 1920, 1080);
    root.show();
    rootWidget = &root;
    codecPool = new QCodecPool(QStringLiteral(POMIX_PLUGIN_DIR));
    codecPool->searchCodec();
    auto* page = new FramePwdInputKb(&root);
    loginWin = page;
    page->setEchoType(0);
    page->adjustSize(1920, 1080);
    page->show();

    struct Case {
        const char* name;
        int width;
        int height;
    };
    for (const Case& c : {Case{"1280x720", 1280, 720}, Case{"352x240", 352, 240}}) {
        SimProcess sim(
            QStringLiteral(POMIX_RECORDER_SIM), tree.path(),
            {kChannels, c.width, c.height, kFps, QString::fromLatin1(kUser), QString::fromLatin1(kPassword)});
        if (sim.port() == 0) {
            std::printf("the simulator did not start\n");
            return 1;
        }
        Session session(page, sim.port());
        // The first login waits for the simulator's clips as well.
        const double warmUp = session.login();
        if (c.width > 640) {
            session.logout();
            std::vector<double> logins;
            for (int run = 0; run < 3; ++run) {
                logins.push_back(session.login());
                if (run < 2)
                    session.logout();
            }
            std::printf("login to 16 tiles showing pictures (1280x720, loopback): warm-up %.2f s, then", warmUp);
            for (double t : logins)
                std::printf(" %.2f s", t);
            std::sort(logins.begin(), logins.end());
            std::printf(", median %.2f s (target <= 2 s)\n", logins[1]);
        }
        const Steady steady = measureSteady(seconds, c.width, c.height);
        reportSteady(c.name, steady);
        if (c.width > 640)
            std::printf("resident memory with %d tiles of %s: %.0f MB (target <= 300 MB)\n", kChannels, c.name,
                        steady.residentMb);
        session.logout();
    }

    SessionSteps& steps = sessionSteps();
    steps.registerSessionAgent(nullptr);
    steps.deleteEventSeq();
    steps.deleteHPanel();
    steps.deletePlaybackWin();
    steps.deleteMainWin();
    loginWin = nullptr;
    delete page;
    delete codecPool;
    codecPool = nullptr;
    rootWidget = nullptr;
    return 0;
}
