#pragma once
// The codec plug-in pool: loads every plug-in of the plug-in folder once,
// files each under the codec ids it serves, and answers which plug-in decodes
// a codec id. Also answers the frame tags (media/decode/KnownCodecTags) and
// offers the Rubo conversions.
// After searchCodec only reads happen, from any thread.

#include "media/decode/CodecPlugin.h"

#include <QHash>
#include <QList>
#include <QString>

class QCodecPool {
public:
    // The plug-in folder beside the application folder.
    static QString defaultFolder();

    explicit QCodecPool(const QString& folder);
    ~QCodecPool();
    QCodecPool(const QCodecPool&) = delete;
    QCodecPool& operator=(const QCodecPool&) = delete;

    void searchCodec();

    // Files a decoder that is linked into the program (no library to load);
    // it is filed like a loaded plug-in, newest first.
    void addVideoDecoder(const CodecPluginRecord& entries);

    VideoCodecPlugin* queryVideoCodec(unsigned kind, unsigned codecId) const;
    AudioCodecPlugin* queryAudioCodec(unsigned kind, unsigned codecId) const;
    int queryKnownFCC(const char* tag) const;

    char* covertRuboToStandard(char* data, int length, int* outLength, unsigned* outCodecId);
    char* covertRuboAudioToStandard(char* data, int length, int* outLength, unsigned* codecId, int* channels,
                                    int* sampleRate);
    void addADTSHeader(unsigned char* header, unsigned long dataLength, unsigned long channels,
                       unsigned long sampleRate);

    QString folder() const { return m_folder; }

private:
    enum class Pass { Video, Audio };
    void loadPass(Pass pass, const QStringList& files);

    QHash<unsigned, QList<VideoCodecPlugin*>> m_videoMap;  // newest first
    QHash<unsigned, QList<AudioCodecPlugin*>> m_audioMap;
    QList<VideoCodecPlugin*> m_videoRecords;  // each record once, for unloading
    QList<AudioCodecPlugin*> m_audioRecords;
    QString m_folder;
};
