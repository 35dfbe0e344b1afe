#pragma once
// What a stream needs of the tile that shows it. The video tile implements
// it; tests use a fake.

#include <QRect>

class QBaseStream;

class VideoTileSink {
public:
    virtual ~VideoTileSink() = default;
    // Draws a picture (output format, size, pixels, time stamp in ms, channel
    // name) under the tile's own lock. Called by the decoding thread, and by
    // the GUI thread for redraws. The picture is only valid during the call.
    virtual void display(int format, int width, int height, const unsigned char* picture, long long timeStamp,
                         const char* channelName) = 0;
    // Where the picture lands in the tile's owner; safe from any thread.
    virtual QRect pictureRect() const = 0;
    // Refreshes the tile's status display (GUI thread).
    virtual void updateVideoStatus(bool full) = 0;
    // The stream no longer draws into this tile (it was bound to another
    // tile, unbound, or is being destroyed): the tile must forget it.
    virtual void streamUnbound(QBaseStream* stream) { (void)stream; }
};
