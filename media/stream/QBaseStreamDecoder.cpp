#include "media/stream/QBaseStream.h"

#include "core/DebugLog.h"
#include "core/SessionGlobals.h"
#include "core/TimeFunctions.h"
#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "media/stream/StreamBaseFacts.h"

#include <algorithm>
#include <utility>

// The decoding thread's decoder: made, made anew and reset as the frames
// ask, and the pictures it holds back for reordering given out or dropped.

using streambase::elapsedUs;
using streambase::isKeyFrame;
using streambase::MaxBytesPerPixel;

namespace {
constexpr int MaxHeldPictures = 64;
}

void QBaseStream::destroyDecoder()
{
    if (m_plugin && m_decoder)
        m_plugin->destroyCodec(m_decoder);
    framesDropped += std::exchange(m_picturesHeld, 0);
    m_decoder = nullptr;
    m_decoderCodec = CodecId::ZIKL;
}

bool QBaseStream::prepareDecoder(MediaFrameData* f, bool& sizeChanged)
{
    const int id = int(f->codecId);
    const int width = int(f->header.width);
    const int height = int(f->header.height);
    const bool keyFrame = isKeyFrame(f);
    // Forward play has begun, or its pictures are all key frames and none
    // is held back.
    if (!keyFrame || CodecId::isIndependentPictures(f->codecId))
        m_reverseKeyFramesMayCome = 0;
    const bool oldPlace = m_resetAtKeyFrame || m_reverseKeyFramesMayCome > 0;
    bool formatChanged = false;
    bool recreate = false;
    sizeChanged = false;
    if (m_decoder) {
        if (m_decoder->getCurrentFormat() != id) {
            DebugOutput("format for channel %d: 0x%x, 0x%x\n", m_channelId, unsigned(m_decoder->getCurrentFormat()),
                        unsigned(id));
            formatChanged = true;
        }
        if (m_decoder->getWidth() != width || m_decoder->getHeight() != height || m_decodeOption != f->decodeOption) {
            DebugOutput("width for channel %d: %d, %d\n", m_channelId, width, m_decoder->getWidth());
            DebugOutput("height for channel %d: %d, %d\n", m_channelId, height, m_decoder->getHeight());
            sizeChanged = true;
        }
        recreate = sizeChanged || f->codecId == CodecId::RuboJpeg;
    }
    const int threads = nCurrentDecordThread;
    if (threads != m_threadCount) {
        m_threadCount = threads;
        recreate = true;
    }
    const bool afterFailure = m_reinitNeeded;
    if (m_reinitNeeded) {
        m_reinitNeeded = false;
        recreate = true;
    }
    if ((recreate || formatChanged) && m_decoder) {
        // The pictures still held are good unless a failure made the
        // decoder go, or frames of another place are on their way (a seek,
        // a new session or direction, an export's start): then they belong
        // to the old place and go with the decoder, neither shown nor
        // written.
        if (!afterFailure && !oldPlace)
            drainHeldPictures();
        destroyDecoder();
    }
    bool reverseKeyFrameMayCome = false;
    if (keyFrame && m_reverseKeyFramesMayCome > 0) {
        --m_reverseKeyFramesMayCome;
        reverseKeyFrameMayCome = true;
    }
    const bool freshStart = keyFrame && (m_resetAtKeyFrame.exchange(false) || reverseKeyFrameMayCome);
    if (formatChanged || !m_plugin || !m_decoder) {
        m_plugin = m_pool ? m_pool->queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, unsigned(id)) : nullptr;
        if (!m_plugin)
            return false;
    }
    if (!m_decoder) {
        m_decoder = static_cast<QBaseVideoCodec*>(m_plugin->createCodec(id));
        DebugOutput("create video codec for channel%d: %d, %d, 0x%x\n", m_channelId, width, height, unsigned(id));
        if (!m_decoder)
            return false;
        if (m_decoder->init(unsigned(width), unsigned(height), unsigned(m_threadCount)) != 0) {
            destroyDecoder();
            return false;
        }
        m_resetNeeded = false;
        m_reinitNeeded = false;
        m_zoom.setFrameSize(width, height, sizeChanged || formatChanged);
        m_decodeOption = f->decodeOption;
        m_decoderCodec = unsigned(id);
    } else if (m_resetNeeded || freshStart) {
        m_resetNeeded = false;
        forgetHeldPictures();
    }
    return true;
}

void QBaseStream::decodeFrame(MediaFrameData* f)
{
    bool sizeChanged = false;
    if (!prepareDecoder(f, sizeChanged))
        return;
    const size_t needed = size_t(f->header.width) * f->header.height * MaxBytesPerPixel;
    if (sizeChanged || !m_buffers.at(m_bufferIndex) || m_buffers.size() < needed) {
        if (setVideoOutputBuffer(f->header.width, f->header.height, this) != 0)
            return;
    }
    f->output = m_buffers.at(m_bufferIndex);
    const uint32_t start = GetTimer();
    const int result = m_decoder->decode(f);
    if (result != VideoDecodeResult::Picture) {
        if (f->codecId != CodecId::ZXPG) {
            // A packet held back for reordering is no failure.
            if (result == VideoDecodeResult::NoPicture) {
                ++m_picturesHeld;
                if (isKeyFrame(f) && playsKeyFramesOnly())
                    drainHeldPictures();
                return;
            }
            if (result == VideoDecodeResult::Skipped) {
                DebugOutput("decode failed (%d) for channel %d\n", result, m_channelId);
                return;
            }
            if (result == VideoDecodeResult::Rebuild) {
                DebugOutput("need to reinit decoder for channel%d: 0x%x, %d\n", m_channelId, f->codecId, result);
                m_reinitNeeded = true;
            } else {
                DebugOutput("need to reset decoder for channel%d: 0x%x, %d\n", m_channelId, f->codecId, result);
                m_resetNeeded = true;
            }
        }
        dropHeadUpToKeyFrame();
        DebugOutput("decode failed (%d) for channel %d\n", result, m_channelId);
        return;
    }
    decodeTimeUs += elapsedUs(start);
    deliverPicture(f);
    if (isKeyFrame(f) && playsKeyFramesOnly())
        drainHeldPictures();
}

void QBaseStream::drainHeldPictures()
{
    if (!m_decoder || !m_plugin || !(m_plugin->abilities & CodecAbility::DrainsHeldPictures)
        || CodecId::isIndependentPictures(m_decoderCodec))
        return;
    // Each picture comes with its own packet's header; the record has no
    // payload. A decoder holds at most a few: the bound only guards
    // against a plug-in that never says it is done.
    for (int held = 0; held < MaxHeldPictures; ++held) {
        MediaFrameData record{};
        record.codecId = uint32_t(m_decoder->getCurrentFormat());
        record.decodeOption = m_decodeOption;
        record.header.width = uint32_t(m_decoder->getWidth());
        record.header.height = uint32_t(m_decoder->getHeight());
        record.output = m_buffers.at(m_bufferIndex);
        if (!record.output) {
            forgetHeldPictures();
            return;
        }
        const uint32_t start = GetTimer();
        const int result = m_decoder->drain(&record);
        if (result != VideoDecodeResult::Picture) {
            // A drain that failed leaves the decoder as a failed decode
            // does: made anew, or reset before its next packet.
            if (result == VideoDecodeResult::Rebuild)
                m_reinitNeeded = true;
            else if (result != VideoDecodeResult::NoPicture)
                forgetHeldPictures();
            else
                m_picturesHeld = 0;  // all given out
            return;
        }
        decodeTimeUs += elapsedUs(start);
        m_picturesHeld = std::max(m_picturesHeld - 1, 0);
        deliverPicture(&record);
    }
    forgetHeldPictures();
}

void QBaseStream::forgetHeldPictures()
{
    framesDropped += std::exchange(m_picturesHeld, 0);
    m_decoder->reset();
}
