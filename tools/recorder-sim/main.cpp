// recorder-sim: the simulated recorder as a program, for the demo and for
// trying the client by hand.

#include "RecorderSim.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// Written by the signal handler and read by the poll timer in main. Nothing clears it, so a signal
// that arrives before the event loop runs is still seen at the timer's first tick.
std::atomic<bool> stopRequested{false};

// Only stores the flag: Qt calls, allocation and stdio are not async-signal-safe, so quitting is
// left to the timer.
void onSignal(int) { stopRequested = true; }

// Printed after the parser's own option list. It is plain text with no tie to the loader, so a
// change of the scenario keys has to be repeated here by hand.
const char* kScenarioHelp =
    "\nScenario file (JSON object; every key optional):\n"
    "  serverName, version, build, model, user, password, strictAuth, channels,\n"
    "  channel: [{name, umsid, host1, host2, cameraUser, cameraPassword, port1, port2,\n"
    "            inStatusEx, recordingStatus, connectionStatus, inCapabilities, audio,\n"
    "            alarms: [4 ints], inStreamInfo, ptzCapability, ptzPresets,\n"
    "            streams: [{id, resolution, fcc, width, height, fps, ruboType}]}],\n"
    "  runs: {recording, manual, installed, trigger, access}   (hex digit strings),\n"
    "  rights: {monitor, playback, ptz, audio},\n"
    "  recordings: [{channel, start, end, alarm, size}]   (times \"2024-05-01T10:00:30\",\n"
    "              the recorder's wall-clock), folderEntries: [{path, line}],\n"
    "  events: [{seq, id, type, camera, level, time, msg}], maxSeqNum,\n"
    "  media: {clipSeconds, gopFrames, bFrames, audioRate, toneHz, audio, audioTag}\n"
    "         (audioTag ZAAC, FAAC, FAAC-raw or PCM), playbackTurbo, ptzDelayMs,\n"
    "  manualRecordingReply, recordingDaysError,\n"
    "  faults: [{endpoint, status, noStatusLine, bareLfStatusLine, delayMs, stall,\n"
    "           truncateAt, dropReturnTag, keepOpen, pieceSize, randomPieces,\n"
    "           pieceDelayMs, reset, extraHeaders, body, rawReply, channel, times, verb,\n"
    "           listingEntries, trickleMs}]   (the last two: rec_file only)\n"
    "          endpoint: z_status, get_init_info, \"param System\",\n"
    "          \"param User.Authentication\", zstatusex, zcapabilities,\n"
    "          getmultistreaminfo, notify, \"rec_file func=0\", \"rec_file func=2\",\n"
    "          nvrlog_xml, mrec, getstream, ptz, zplay, any,\n"
    "  streamFaults: [{channel, stall, closeAfterFrames, afterFrames, garbageTag,\n"
    "                 garbageAlone, zeroBytes, overrideTag, startWithoutKey,\n"
    "                 lyingLength (1 payload<extension, 2 huge, 3 width 0, 4 height 0, 5 width 8193),\n"
    "                 videoExtensionHex, audioWithoutExtension, sizeChangeAfterFrames,\n"
    "                 pieceSize, randomPieces}]\n";

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("recorder-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A simulated network video recorder on the loopback interface, for tests and demos."));
    parser.addHelpOption();
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("Loopback address to listen on."),
                                     QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0 = any free port)."),
                                  QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("User name the recorder accepts."),
                                  QStringLiteral("user"), QStringLiteral("admin"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Password the recorder accepts."),
                                      QStringLiteral("password"), QStringLiteral("1234"));
    const QCommandLineOption channels(QStringLiteral("channels"), QStringLiteral("Number of channels."),
                                      QStringLiteral("count"), QStringLiteral("4"));
    const QCommandLineOption scenario(QStringLiteral("scenario"), QStringLiteral("JSON scenario file (see below)."),
                                      QStringLiteral("file"));
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Recordings, events and PTZ for a demonstration."));
    parser.addOptions({address, port, user, password, channels, scenario, demo});
    // Caught before process(), which would print the option list alone and exit without the
    // scenario keys. Only the first argument is looked at: with --demo --help the request falls
    // through to process() and the short help appears.
    if (argc > 1 && (QByteArray(argv[1]) == "--help" || QByteArray(argv[1]) == "-h")) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::fputs(kScenarioHelp, stdout);
        return 0;
    }
    // Ends the program itself on an unknown option or a missing value, so the code below sees only
    // options it knows. Their values are still unchecked text.
    parser.process(app);

    bool ok = false;
    const int portNumber = parser.value(port).toInt(&ok);
    // The ok flag matters because toInt gives 0 for text such as abc, and 0 is a valid request for
    // any free port. The upper bound keeps the later cast to quint16 exact: 65536 would wrap to 0.
    if (!ok || portNumber < 0 || portNumber > 65535) {
        std::fprintf(stderr, "recorder-sim: bad port\n");
        return 2;
    }
    // toInt sets ok anew, so the result of the port check does not leak into this one.
    const int channelCount = parser.value(channels).toInt(&ok);
    if (!ok || channelCount < 1 || channelCount > 64) {
        std::fprintf(stderr, "recorder-sim: channels must be 1..64\n");
        return 2;
    }

    // Set up in a fixed order: channels (plain or demo), then credentials, then the scenario file,
    // which is therefore loaded onto a recorder already configured from the options. All of it
    // happens before start(), so no client meets a half-configured recorder.
    recsim::RecorderSim sim;
    if (parser.isSet(demo))
        sim.setUpDemo(channelCount);
    else
        sim.setChannelCount(channelCount);
    sim.setCredentials(parser.value(user).toUtf8(), parser.value(password).toUtf8());
    if (parser.isSet(scenario)) {
        QFile file(parser.value(scenario));
        // An unreadable or rejected scenario ends with status 2, like a bad option value; status 1
        // is kept for a recorder that cannot listen.
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "recorder-sim: cannot read %s\n", qPrintable(parser.value(scenario)));
            return 2;
        }
        QString error;
        if (!sim.loadScenario(file.readAll(), &error)) {
            std::fprintf(stderr, "recorder-sim: %s\n", qPrintable(error));
            return 2;
        }
    }
    // Before the port is announced: whoever started us may stop us as soon
    // as it has read it, and must find the recorder shutting down cleanly.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    if (!sim.start(quint16(portNumber), parser.value(address))) {
        std::fprintf(stderr, "recorder-sim: cannot listen on %s:%d (loopback addresses only)\n",
                     qPrintable(parser.value(address)), portNumber);
        return 1;
    }
    // Prints the port asked from the recorder, not portNumber: with --port 0 the latter is still 0
    // and would be of no use to a client.
    std::printf("recorder-sim: listening on %s:%u with %d channels\n", qPrintable(sim.address()), unsigned(sim.port()),
                sim.channelCount());
    // Standard output to a pipe is block-buffered, so without the flush a parent process waiting
    // for this line could wait until exit.
    std::fflush(stdout);
    // Encode the clips in the background while the client logs in.
    QTimer::singleShot(0, &app, [&sim] { sim.prepareMedia(0); });
    // The client asks for the events of the last seconds only: a demo
    // recorder keeps logging new ones.
    QTimer demoEvents;
    // Connected in every case but started only with --demo. The first new event comes 45 seconds
    // after the start, not at once.
    QObject::connect(&demoEvents, &QTimer::timeout, &app, [&sim] { sim.addDemoEvent(); });
    if (parser.isSet(demo))
        demoEvents.start(45000);

    QTimer poll;
    // Carries the signal flag into the event loop, where calling quit() is allowed. At 100 ms per
    // tick, shutdown begins about a tenth of a second after the signal at the latest, unless the
    // loop is busy.
    QObject::connect(&poll, &QTimer::timeout, &app, [] {
        if (stopRequested)
            QCoreApplication::quit();
    });
    poll.start(100);
    const int rc = app.exec();
    // Has to be called by hand, because the _Exit below runs no destructors, neither that of sim
    // nor that of app.
    sim.stop();
    // Clips still being encoded in the background are of no use any more:
    // leave without waiting for them.
    std::fflush(stdout);
    // _Exit need not flush stdio buffers, so both streams are flushed first or their last lines
    // could be lost.
    std::fflush(stderr);
    // Skips atexit handlers and static destructors as well; any cleanup added later belongs above
    // this line. The status is 0 after a normal quit().
    std::_Exit(rc);
}
