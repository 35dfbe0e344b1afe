/*
 * Wraps encoded clip frames for sending. Both builders take the clip frame at index modulo the
 * clip's length, so a rising index repeats the clip, then fill a FrameHeader and shape the payload
 * to suit the tag before calling writeFrame. lieInHeader works on the finished bytes, so it has to
 * run after them.
 */
#include "FrameBuilder.h"

#include <QtEndian>

namespace recsim {

QByteArray buildVideoFrame(const VideoFrameLayout& layout, const VideoClip& clip, int index, qint64 timeStampMs)
{
    // The clip must hold at least one frame, as its size is the divisor.
    const EncodedFrame& frame = clip.frames.at(index % clip.frames.size());
    FrameHeader header;
    header.tag = layout.tag;
    header.key = frame.key;
    header.width = quint32(clip.width);
    header.height = quint32(clip.height);
    // A frame sent ahead of its place (B-frames) is stamped with its own
    // picture's time.
    const int place = index % int(clip.frames.size());
    // At 30 fps, a frame at place 1 whose code is 3 is 2 ahead and gets a stamp 2 * 1000 / 30 = 66
    // ms later. A code below its place moves the stamp back.
    const int ahead = clip.bFrames > 0 ? frame.code - place : 0;
    header.timeStampMs = timeStampMs + qint64(ahead) * 1000 / qMax(1, clip.fps);
    header.name = layout.name;
    QByteArray payload = frame.data;
    if (layout.tag == "ZM6K" || layout.tag == "zM6K")
        payload = ruboChunk(layout.ruboType, {}, payload);
    return writeFrame(header, layout.extension, payload);
}

void lieInHeader(QByteArray* frame, int kind)
{
    // The cases write at fixed offsets, up to byte 55, so a shorter buffer is left alone.
    if (frame->size() < kFrameHeaderSize)
        return;
    char* h = frame->data();
    switch (kind) {
    case 1:  // payload length below the extension length
        qToLittleEndian<quint32>(16, h + 48);
        qToLittleEndian<quint32>(8, h + 52);
        break;
    case 2:  // a huge payload length
        qToLittleEndian<quint32>(0x7FFFFFF0u, h + 52);
        break;
    case 3:
        qToLittleEndian<quint32>(0, h + 8);
        break;
    case 4:
        qToLittleEndian<quint32>(0, h + 12);
        break;
    case 5:
        qToLittleEndian<quint32>(8193, h + 8);
        break;
    default:
        break;
    }
}

int audioFrameCount(const QByteArray& audioTag, const AudioClip& clip)
{
    // Tags other than PCM count AAC frames, matching the branches of buildAudioFrame.
    return int(audioTag == "PCM" ? clip.pcmFrames.size() : clip.aacFrames.size());
}

QByteArray buildAudioFrame(const QByteArray& audioTag, const AudioClip& clip, int index, qint64 timeStampMs,
                           const QByteArray& name, bool withExtension)
{
    FrameHeader header;
    header.timeStampMs = timeStampMs;
    header.name = name;
    const QByteArray extension =
        withExtension ? audioExtension(quint32(clip.sampleRate), 16, quint16(clip.channels)) : QByteArray();
    QByteArray payload;
    if (audioTag == "PCM") {
        // The explicit length keeps the closing zero byte, making the tag four bytes long like the
        // others.
        header.tag = QByteArray("PCM\0", 4);
        payload = clip.pcmFrames.at(index % clip.pcmFrames.size());
    } else {
        const QByteArray aac = clip.aacFrames.at(index % clip.aacFrames.size());
        // Both FAAC forms put these four zero bytes before the AAC data and share one header tag;
        // they differ only in the chunk around the payload.
        const QByteArray filler(4, '\0');
        if (audioTag == "FAAC") {
            header.tag = "FAAC";
            payload = ruboChunk("aac ", ruboAudioWords(clip.sampleRate, clip.channels), filler + aac);
        } else if (audioTag == "FAAC-raw") {
            header.tag = "FAAC";
            payload = filler + aac;
        } else {
            // Any tag not matched above ends up here too.
            header.tag = "ZAAC";
            payload = adtsHeader(int(aac.size()), clip.channels, clip.sampleRate) + aac;
        }
    }
    return writeFrame(header, extension, payload);
}

}  // namespace recsim
