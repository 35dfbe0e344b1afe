#pragma once
// libavcodec's own decode of encoded packets, the yardstick the tests hold
// the client's pictures against: each packet sent with its display number
// as pts, every picture taken as it comes, the held ones at the end.

#include "tests/media/TestEncoder.h"

extern "C" {
#include <libavcodec/codec_id.h>
}

#include <QByteArray>
#include <QList>

struct DecodedPicture {
    int pts = -1;
    int width = 0;
    int height = 0;
    QByteArray planes;  // I420, rows without padding
};

// end: the decoder is drained after the last packet, giving out the
// pictures it still holds.
QList<DecodedPicture> referenceDecode(AVCodecID id, const QList<EncodedFrame>& packets, bool end = true);
