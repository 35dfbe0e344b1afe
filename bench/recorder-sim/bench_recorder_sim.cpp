// Serving cost of the recorder simulator: 16 channels of 1280x720 30 fps
// Z264 plus audio to 16 plain socket readers. Prints the simulator's CPU
// time as a share of one core.
//
//   bench_recorder_sim [seconds]    (default 30)

#include "RecorderSim.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {

// User plus system time of the whole process, all threads included: 2 s and 500000 microseconds
// give 2.5.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Counts the calling thread alone, so the reader has to call it on its own thread for its cost to
// be separable.
double threadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Connects a blocking socket to the loopback address and hands it to the caller, who closes it. On
// a failed connect the descriptor is closed here and -1 returned.
int connectTo(quint16 port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is no number gives 0 in atoi and is raised to 1, which also keeps the elapsed
    // time, a divisor below, above zero.
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 30;
    const int channels = 16;

    recsim::RecorderSim sim;
    sim.setChannelCount(channels);
    for (int ch = 0; ch < channels; ++ch) {
        recsim::StreamInfo hd{0, 4, "Z264"};
        hd.width = 1280;
        hd.height = 720;
        sim.setStreams(ch, {hd});
        sim.updateChannel(ch, [](recsim::ChannelState& c) { c.audio = true; });
    }
    if (!sim.start()) {
        std::fprintf(stderr, "cannot start the simulator\n");
        return 1;
    }
    std::printf("encoding clips for %d channels ...\n", channels);
    std::fflush(stdout);
    if (!sim.prepareMedia(300000)) {
        std::fprintf(stderr, "clips not ready\n");
        return 1;
    }
    const quint16 port = sim.port();

    std::vector<int> sockets;
    for (int ch = 0; ch < channels; ++ch) {
        const int fd = connectTo(port);
        if (fd < 0) {
            std::fprintf(stderr, "connect failed\n");
            return 1;
        }
        const QByteArray request = "GET /cgi-bin/getstream.cgi?ch=" + QByteArray::number(ch)
            + "&stream_id=0 HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic YWRtaW46MTIzNA==\r\n\r\n";
        ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
        sockets.push_back(fd);
    }

    std::atomic<qint64> bytes{0};
    double readerCpu = 0;
    // Read after the clips are ready and the requests are sent, so encoding stays out of the
    // measured cost.
    const double cpuBefore = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    std::thread reader([&] {
        const double start = threadCpuSeconds();
        std::vector<pollfd> fds;
        for (int fd : sockets)
            fds.push_back({fd, POLLIN, 0});
        static char buffer[1 << 20];
        while (wall.elapsed() < qint64(seconds) * 1000) {
            // The 100 ms limit lets the loop look at the clock again even when no stream delivers,
            // so a silent simulator cannot keep the run from ending.
            if (::poll(fds.data(), fds.size(), 100) <= 0)
                continue;
            for (pollfd& p : fds) {
                // The sockets block, so a recv on one without data would hold up the others.
                if (!(p.revents & POLLIN))
                    continue;
                const ssize_t n = ::recv(p.fd, buffer, sizeof buffer, 0);
                if (n > 0)
                    bytes += n;
            }
        }
        readerCpu = threadCpuSeconds() - start;
    });
    // readerCpu is a plain double that the thread writes as its last step; it may be read only
    // after the join.
    reader.join();
    const double elapsed = double(wall.elapsed()) / 1000.0;
    // Simulator and reader share this process, so the reader's part is taken out. With 3.0 s for
    // the process and 1.2 s for the reader, 1.8 s over 30 s makes 6.0%.
    const double simCpu = processCpuSeconds() - cpuBefore - readerCpu;
    for (int fd : sockets)
        ::close(fd);
    sim.stop();

    const double share = 100.0 * simCpu / elapsed;
    std::printf("streams: %d x 1280x720 30 fps Z264 + ZAAC audio\n", channels);
    std::printf("received: %.1f MB in %.1f s (%.1f Mbit/s)\n", double(bytes) / 1e6, elapsed,
                double(bytes) * 8 / 1e6 / elapsed);
    std::printf("simulator CPU: %.2f s over %.1f s wall = %.1f%% of one core (limit 10%%): %s\n", simCpu, elapsed,
                share, share < 10.0 ? "ok" : "OVER");
    return 0;
}
