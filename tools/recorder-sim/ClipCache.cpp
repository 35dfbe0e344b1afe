/*
 * Keeps one shared future for each distinct set of clip parameters, so callers asking for the same
 * clip wait for the same encoding job. A request is turned into a text key, looked up under the
 * mutex and, if new, started with std::async and stored. Entries are not removed, so clips last as
 * long as the process.
 */
#include "ClipCache.h"

#include <QHash>
#include <QMutex>

namespace recsim {

namespace {

QMutex cacheMutex;
QHash<QByteArray, VideoClipFuture> videoClips;
QHash<QByteArray, AudioClipFuture> audioClips;

// Each field that affects the encoding has to appear here, or different clips would share one
// entry.
QByteArray keyText(const VideoClipKey& k)
{
    return k.codec + '/' + QByteArray::number(k.channel) + '/' + QByteArray::number(k.width) + 'x'
        + QByteArray::number(k.height) + '/' + QByteArray::number(k.fps) + '/' + QByteArray::number(k.frames) + '/'
        + QByteArray::number(k.gop) + "/b" + QByteArray::number(k.bFrames);
}

}  // namespace

ClipCache& ClipCache::instance()
{
    static ClipCache cache;
    return cache;
}

VideoClipFuture ClipCache::video(const VideoClipKey& key)
{
    const QByteArray text = keyText(key);
    // Held across lookup and insert, so two threads cannot both start the same clip. The encoding
    // itself runs outside the lock.
    QMutexLocker lock(&cacheMutex);
    auto it = videoClips.constFind(text);
    if (it != videoClips.constEnd())
        return it.value();
    // The key is captured by value because the task outlives this call. If encoding throws, the
    // stored future rethrows to each caller that gets it.
    VideoClipFuture f =
        std::async(std::launch::async, [key] {
            return std::make_shared<const VideoClip>(encodeVideoClip(key.codec, key.channel, key.width, key.height,
                                                                     key.fps, key.frames, key.gop, key.bFrames));
        }).share();
    videoClips.insert(text, f);
    return f;
}

AudioClipFuture ClipCache::tone(int sampleRate, int toneHz, int seconds)
{
    const QByteArray text =
        QByteArray::number(sampleRate) + '/' + QByteArray::number(toneHz) + '/' + QByteArray::number(seconds);
    QMutexLocker lock(&cacheMutex);
    auto it = audioClips.constFind(text);
    if (it != audioClips.constEnd())
        return it.value();
    AudioClipFuture f = std::async(std::launch::async, [=] {
                            return std::make_shared<const AudioClip>(encodeToneClip(sampleRate, toneHz, seconds));
                        }).share();
    audioClips.insert(text, f);
    return f;
}

}  // namespace recsim
