/*
 * Opens the shared libraries of a folder, keeps a record of entry points for each usable one and
 * looks records up by codec id. searchCodec lists the files and runs loadPass over them twice, for
 * video and then for audio; fileRecord puts each new record into an owning list and into the hash
 * that the queries read through firstOfKind. A library serving both kinds is opened in both passes
 * and gets two records, each with its own handle. The destructor closes the handles and deletes
 * the records, so pointers returned by the queries must not outlive the pool.
 */
#include "media/decode/QCodecPool.h"

#include "core/AppPaths.h"
#include "core/DebugLog.h"
#include "media/decode/KnownCodecTags.h"
#include "media/decode/RuboConversion.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>
#include <type_traits>

namespace {

// The ids a pass looks for in a plug-in's format mask. A format missing from these lists is not
// filed, even when the plug-in reports it.
const unsigned videoPassIds[] = {CodecId::AVM4, CodecId::ZIKL, CodecId::ZMP4,    CodecId::Z264,
                                 CodecId::ZXPG, CodecId::ZKL3, CodecId::RuboJpeg};
const unsigned audioPassIds[] = {CodecId::Z726, CodecId::G711, CodecId::A711,  CodecId::G726, CodecId::FAAC,
                                 CodecId::F729, CodecId::PCM,  CodecId::G7221, CodecId::AAC};

// Bits of getType: the low two select the video pass, the next two the audio pass. A type of 0x5
// meets both masks, so that library is loaded in each pass.
constexpr int VideoKindMask = 0x3;
constexpr int AudioKindMask = 0xC;

template <typename Record>
Record* firstOfKind(const QHash<unsigned, QList<Record*>>& map, unsigned kind, unsigned codecId)
{
    const auto found = map.constFind(codecId);
    if (found == map.constEnd())
        return nullptr;
    for (Record* record : *found) {
        // One shared bit with kind is enough. Lists are newest first, so among several matches the
        // record filed last wins.
        if (record && record->getType && (unsigned(record->getType()) & kind))
            return record;
    }
    return nullptr;
}

// Files a new record under every id of the pass that the mask contains,
// in front of the records already filed there. label null: no log line.
template <typename Record, size_t N>
void fileRecord(const CodecPluginRecord& entries, unsigned mask, const unsigned (&ids)[N],
                QHash<unsigned, QList<Record*>>& map, QList<Record*>& records, const char* label, int kind)
{
    auto* record = new Record;
    // Copies only the CodecPluginRecord part; whatever Record adds keeps its initial value.
    static_cast<CodecPluginRecord&>(*record) = entries;
    // Done before the mask is tested, so a record that matches no id is still owned and later
    // unloaded.
    records << record;
    for (unsigned id : ids) {
        if (!(mask & id))
            continue;
        if (label && std::is_same_v<Record, VideoCodecPlugin>)
            DebugOutput("Insert video codec %s with type %d, format 0x%x\n", label, kind, id);
        else if (label)
            DebugOutput("Insert audio codec %s with type %d, format 0x%x\n", label, kind, id);
        map[id].prepend(record);
    }
}

template <typename Record>
void unload(QList<Record*>& records)
{
    // Goes through the list and not the hash, because one record may be filed under several ids
    // there and would be deleted more than once. The hash keeps its pointers, so no query may
    // follow.
    for (Record* record : records) {
        if (record->handle)
            dlclose(record->handle);
        delete record;
    }
    records.clear();
}

}

QString QCodecPool::defaultFolder() { return AppPaths::pluginDir(); }

QCodecPool::QCodecPool(const QString& folder) : m_folder(folder)
{
    DebugOutput("codecpath=[%s]\n", m_folder.toLocal8Bit().constData());
}

QCodecPool::~QCodecPool()
{
    unload(m_videoRecords);
    unload(m_audioRecords);
}

int QCodecPool::queryKnownFCC(const char* tag) const { return knownCodecTag(tag); }

void QCodecPool::searchCodec()
{
    QDir dir(m_folder);
    // Size order is largest first and Reversed turns it round. Since fileRecord prepends, the
    // largest library is filed last and is asked first.
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Readable, QDir::Size | QDir::Reversed);
    QStringList files;
    for (const QFileInfo& info : entries)
        files << info.absoluteFilePath();
    loadPass(Pass::Video, files);
    loadPass(Pass::Audio, files);
}

void QCodecPool::loadPass(Pass pass, const QStringList& files)
{
    const bool video = pass == Pass::Video;
    const int kindMask = video ? VideoKindMask : AudioKindMask;
    for (const QString& file : files) {
        const QByteArray path = file.toLocal8Bit();
        // Local binding: one plug-in's symbols never stand in for another's.
        void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* error = dlerror();
            DebugOutput("dlopen failed: %s\n", error ? error : "");
            continue;
        }
        CodecPluginRecord entries;
        entries.handle = handle;
        auto bind = [&](const char* name) -> void* {
            // Clears any older error, so that the message read after dlsym belongs to this lookup.
            dlerror();
            void* symbol = dlsym(handle, name);
            if (!symbol) {
                const char* error = dlerror();
                DebugOutput("dlsym failed: %s\n", error ? error : name);
            }
            return symbol;
        };
        entries.getType = reinterpret_cast<CodecGetTypeFn>(bind("getType"));
        if (!entries.getType) {
            dlclose(handle);
            continue;
        }
        const int kind = entries.getType();
        // Also the normal way out for a plug-in of the other kind: an audio-only library is closed
        // here in the video pass and opened again in the audio pass.
        if (!(kind & kindMask)) {
            dlclose(handle);
            continue;
        }
        entries.createCodec = reinterpret_cast<CodecCreateFn>(bind("createCodec"));
        // Each symbol is looked up only if the one before it was found, so a null getSupportFormat
        // stands for any missing entry point. This relies on the record's pointers starting out
        // null.
        if (entries.createCodec)
            entries.destroyCodec = reinterpret_cast<CodecDestroyFn>(bind("destroyCodec"));
        if (entries.destroyCodec)
            entries.getSupportFormat = reinterpret_cast<CodecGetSupportFormatFn>(bind("getSupportFormat"));
        if (!entries.getSupportFormat) {
            dlclose(handle);
            continue;
        }
        // Optional, and no failure when missing: older plug-ins lack it.
        dlerror();
        // Uses dlsym directly, since bind would log a missing symbol as a failure.
        if (auto abilities = reinterpret_cast<CodecGetAbilitiesFn>(dlsym(handle, "getCodecAbilities")))
            entries.abilities = abilities();
        const unsigned mask = unsigned(entries.getSupportFormat());
        const char* label = path.constData();
        if (video)
            fileRecord(entries, mask, videoPassIds, m_videoMap, m_videoRecords, label, kind);
        else
            fileRecord(entries, mask, audioPassIds, m_audioMap, m_audioRecords, label, kind);
    }
}

void QCodecPool::addVideoDecoder(const CodecPluginRecord& entries)
{
    // A record lacking any of the four entry points is ignored without a message.
    if (!entries.getType || !entries.getSupportFormat || !entries.createCodec || !entries.destroyCodec)
        return;
    CodecPluginRecord linked = entries;
    // A null handle keeps unload from calling dlclose. Added after searchCodec, the decoder comes
    // ahead of the loaded plug-ins; added before, it falls behind them.
    linked.handle = nullptr;
    fileRecord(linked, unsigned(entries.getSupportFormat()), videoPassIds, m_videoMap, m_videoRecords, nullptr, 0);
}

VideoCodecPlugin* QCodecPool::queryVideoCodec(unsigned kind, unsigned codecId) const
{
    return firstOfKind(m_videoMap, kind, codecId);
}

AudioCodecPlugin* QCodecPool::queryAudioCodec(unsigned kind, unsigned codecId) const
{
    return firstOfKind(m_audioMap, kind, codecId);
}

char* QCodecPool::covertRuboToStandard(char* data, int length, int* outLength, unsigned* outCodecId)
{
    return ruboVideoToStandard(data, length, outLength, outCodecId);
}

char* QCodecPool::covertRuboAudioToStandard(char* data, int length, int* outLength, unsigned* codecId, int* channels,
                                            int* sampleRate)
{
    return ruboAudioToStandard(data, length, outLength, codecId, channels, sampleRate);
}

// The leading :: picks the free function; without it the method would call itself.
void QCodecPool::addADTSHeader(unsigned char* header, unsigned long dataLength, unsigned long channels,
                               unsigned long sampleRate)
{
    ::addADTSHeader(header, dataLength, channels, sampleRate);
}
