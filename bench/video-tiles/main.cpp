// The display path of 16 live tiles of 402x256: each 24-bit BGR picture is
// drawn into its tile's canvas and the canvas onto the screen image, as the
// decoding threads and the live screen's repaint do. Compared with a plain
// QPainter::drawImage of the same pictures into the same picture rectangles
// of the screen image, in one run, for 1280x720 and 352x240 pictures.
// Prints the CPU time per second of video (16 tiles at 30 pictures a second)
// as a share of one core, and the ratio of the two.
//
// Then one playback tile over the whole screen at four times the speed,
// its title bar drawn with every picture, likewise against plain drawing.
//
//   bench_video_tiles [seconds of video]      (default 10)

#include "media/frame/MediaFrameData.h"
#include "tests/video/TileTestStreams.h"
#include "video/QVideoWindow.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr int Tiles = 16;
constexpr int Fps = 30;
constexpr int TileWidth = 402;
constexpr int TileHeight = 256;
constexpr int DistinctPictures = 6;

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Pictures with gradients that change from one to the next.
std::vector<std::vector<unsigned char>> pictures(int width, int height)
{
    std::vector<std::vector<unsigned char>> all;
    for (int n = 0; n < DistinctPictures; ++n) {
        std::vector<unsigned char> data(size_t(width) * height * 3);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                unsigned char* p = &data[(size_t(y) * width + x) * 3];
                p[0] = uchar(x + n * 20);
                p[1] = uchar(y + n * 10);
                p[2] = uchar((x ^ y) + n);
            }
        all.push_back(std::move(data));
    }
    return all;
}

QPoint tilePosition(int i) { return QPoint((i % 4) * TileWidth, (i / 4) * TileHeight); }

struct Result {
    double tiles = 0;
    double plain = 0;
};

Result run(int width, int height, int seconds)
{
    const auto data = pictures(width, height);
    QWidget owner;
    owner.resize(1920, 1080);
    QImage screen(1920, 1080, QImage::Format_RGB32);
    screen.fill(Qt::black);

    std::vector<std::unique_ptr<TestLiveStream>> streams;
    std::vector<std::unique_ptr<QVideoWindow>> tiles;
    for (int i = 0; i < Tiles; ++i) {
        streams.push_back(std::make_unique<TestLiveStream>());
        streams.back()->listAndConnect();
        tiles.push_back(std::make_unique<QVideoWindow>(&owner, QVideoWindow::LiveMode));
        QVideoWindow& tile = *tiles.back();
        tile.init();
        const QPoint at = tilePosition(i);
        tile.setGeometry(at.x(), at.y(), TileWidth, TileHeight);
        tile.setStream(streams.back().get());
        tile.show();
        tile.drawBorder();
        tile.setSelected(i == 0, true);
    }
    const int frames = seconds * Fps;

    Result result;
    double start = cpuSeconds();
    for (int f = 0; f < frames; ++f) {
        for (int i = 0; i < Tiles; ++i)
            tiles[i]->display(MediaOutputFormat::BGR24, width, height, data[(f + i) % DistinctPictures].data(), 0, "");
        QPainter painter(&screen);
        for (int i = 0; i < Tiles; ++i)
            tiles[i]->paint(painter);
    }
    result.tiles = cpuSeconds() - start;

    start = cpuSeconds();
    for (int f = 0; f < frames; ++f) {
        QPainter painter(&screen);
        for (int i = 0; i < Tiles; ++i) {
            const QImage picture(data[(f + i) % DistinctPictures].data(), width, height, width * 3,
                                 QImage::Format_BGR888);
            const QRect target = tiles[i]->pictureRect();
            painter.drawImage(target, picture, picture.rect());
        }
    }
    result.plain = cpuSeconds() - start;
    for (auto& tile : tiles)
        tile->setStream(nullptr);
    return result;
}

// One playback tile over the playback screen's whole video area, the
// picture at its own size in the middle, the title bar (the picture's time)
// drawn for every picture as playback draws it, at four times 30 pictures a
// second; against drawing the same pictures and title bars straight into
// the screen image.
Result runPlayback(int seconds)
{
    constexpr int Width = 1565, Height = 947, PictureWidth = 352, PictureHeight = 288, Speed = 4;
    const auto data = pictures(PictureWidth, PictureHeight);
    QWidget owner;
    owner.resize(1920, 1080);
    QImage screen(1920, 1080, QImage::Format_RGB32);
    screen.fill(Qt::black);
    TestPlaybackStream stream;
    stream.setStatus(QBaseStream::Connected);
    stream.keepOriginalSize = true;
    QVideoWindow tile(&owner, QVideoWindow::PlaybackMode);
    tile.init();
    tile.setGeometry(0, 0, Width, Height);
    tile.setStream(&stream);
    tile.show();
    tile.drawBorder();
    tile.setSelected(true, false);
    const int frames = seconds * Fps * Speed;
    const long long firstStamp = 1262304000000LL;

    Result result;
    double start = cpuSeconds();
    for (int f = 0; f < frames; ++f) {
        tile.display(MediaOutputFormat::BGR24, PictureWidth, PictureHeight, data[f % DistinctPictures].data(),
                     firstStamp + f * 1000 / Fps, "Camera 1");
        if (f % Speed == 0) {
            QPainter painter(&screen);
            tile.paint(painter);
        }
    }
    result.tiles = cpuSeconds() - start;

    start = cpuSeconds();
    const QRect target = tile.pictureRect();
    for (int f = 0; f < frames; ++f) {
        QPainter painter(&screen);
        painter.fillRect(QRect(0, 0, Width, QVideoWindow::TitleBarRows), Qt::darkGray);
        painter.drawText(QRect(8, 0, Width, QVideoWindow::TitleBarRows), Qt::AlignVCenter,
                         QString::number(firstStamp + f * 1000 / Fps));
        const QImage picture(data[f % DistinctPictures].data(), PictureWidth, PictureHeight, PictureWidth * 3,
                             QImage::Format_BGR888);
        painter.drawImage(target, picture, picture.rect());
    }
    result.plain = cpuSeconds() - start;
    tile.setStream(nullptr);
    return result;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    std::printf("%d tiles of %dx%d at %d pictures a second, %d s of video each\n", Tiles, TileWidth, TileHeight, Fps,
                seconds);
    std::printf("%-10s %14s %14s %8s\n", "picture", "tiles (core)", "plain (core)", "ratio");
    const QSize sizes[] = {QSize(1280, 720), QSize(352, 240)};
    for (QSize size : sizes) {
        const Result r = run(size.width(), size.height(), seconds);
        std::printf("%4dx%-5d %13.1f%% %13.1f%% %8.2f\n", size.width(), size.height(), 100.0 * r.tiles / seconds,
                    100.0 * r.plain / seconds, r.tiles / r.plain);
    }
    std::printf("targets: ratio at most 1.20, tiles under 15%% of one core\n");
    const Result playback = runPlayback(seconds);
    std::printf("one playback tile of 1565x947, a 352x288 picture at its own size with its title bar, 4x speed (120 "
                "pictures a second): tile %.1f%%, plain %.1f%% of one core, ratio %.2f\n",
                100.0 * playback.tiles / seconds, 100.0 * playback.plain / seconds, playback.tiles / playback.plain);
    return 0;
}
