// The codec pool: plug-ins loaded from the plug-in folder, filed by kind and
// codec id, newest (largest) first; broken files skipped; the tag table and
// the Rubo conversion it hands on.

#include "media/decode/CodecPluginInterface.h"
#include "media/decode/QCodecPool.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <dlfcn.h>
#include <memory>

namespace {

const QStringList tinyPlugins = {"small264", "big264", "audio", "both", "zm6k", "notype", "drains"};

QString nameOf(const CodecPluginRecord* record)
{
    if (!record)
        return QString();
    auto name = reinterpret_cast<const char* (*)()>(dlsym(record->handle, "pluginName"));
    return name ? QString::fromLatin1(name()) : QString("?");
}

void copyTinyPlugins(const TestAppTree& tree)
{
    for (const QString& name : tinyPlugins) {
        const QString file = "lib" + name + ".so";
        QVERIFY(QFile::copy(QString(POMIX_TINY_PLUGIN_DIR) + "/" + file, tree.pluginDir() + "/" + file));
    }
    QVERIFY(tree.writeFile("Decoder-Linux/libbroken.so", QByteArray("this is no library\n")));
}

bool loaded(const QString& path)
{
    void* handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

}

class TestCodecPool : public QObject {
    Q_OBJECT
private slots:
    void folderFromApplicationFolder();
    void loadsAndFilesPlugins();
    void unloadsEveryRecord();
    void emptyAndMissingFolders();
    void tagTable_data();
    void tagTable();
    void ruboConversionForwarded();
};

void TestCodecPool::folderFromApplicationFolder()
{
    TestAppTree tree;
    QCOMPARE(QDir(QCodecPool::defaultFolder()).canonicalPath(), QDir(tree.pluginDir()).canonicalPath());
}

void TestCodecPool::loadsAndFilesPlugins()
{
    TestAppTree tree;
    copyTinyPlugins(tree);
    LogCapture log(tree);
    QCodecPool pool(tree.pluginDir());
    pool.searchCodec();

    // Both serve 0x40000; the larger file is listed later and comes first.
    QCOMPARE(nameOf(pool.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::Z264)), QString("big264"));
    QCOMPARE(nameOf(pool.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::ZIKL)), QString("big264"));
    // Kinds: a video-only plug-in is not handed out for the audio kind.
    QVERIFY(!pool.queryVideoCodec(CODEC_TYPE_AUDIO_DECODER, CodecId::Z264));
    QCOMPARE(nameOf(pool.queryAudioCodec(CODEC_TYPE_AUDIO_DECODER, CodecId::AAC)), QString("audio"));
    QVERIFY(!pool.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::AAC));
    // A plug-in of both kinds is filed in both passes.
    QCOMPARE(nameOf(pool.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::ZMP4)), QString("both"));
    QCOMPARE(nameOf(pool.queryAudioCodec(CODEC_TYPE_AUDIO_DECODER, CodecId::G711)), QString("both"));
    // 0x80000 is never filed.
    QVERIFY(!pool.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::ZM6K));
    // The optional fifth entry point: its bits where the plug-in has it,
    // none (and no log line, see below) where it has not.
    const VideoCodecPlugin* drains = pool.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::ZXPG);
    QCOMPARE(nameOf(drains), QString("drains"));
    QCOMPARE(drains->abilities, CodecAbility::DrainsHeldPictures);
    QCOMPARE(pool.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::Z264)->abilities, 0);
    QCOMPARE(pool.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::ZMP4)->abilities, 0);

    const QString dir = QDir(tree.pluginDir()).absolutePath();
    QCOMPARE(log.count(QString("Insert video codec %1/libboth.so with type 10, format 0x20000\n").arg(dir).toUtf8()),
             1);
    QCOMPARE(log.count(QString("Insert audio codec %1/libboth.so with type 10, format 0x2000\n").arg(dir).toUtf8()), 1);
    QCOMPARE(log.count(QString("Insert video codec %1/libbig264.so with type 2, format 0x10000\n").arg(dir).toUtf8()),
             1);
    QCOMPARE(log.count("Insert video codec " + dir.toUtf8() + "/libaudio.so"),
             0);  // no line for a kind outside the pass
    // Once per pass: the file without getType and the file that is no library.
    QCOMPARE(log.count("dlsym failed: "), 2);
    QCOMPARE(log.count("dlopen failed: "), 2);
}

void TestCodecPool::unloadsEveryRecord()
{
    TestAppTree tree;
    copyTinyPlugins(tree);
    {
        QCodecPool pool(tree.pluginDir());
        pool.searchCodec();
        QVERIFY(loaded(tree.pluginDir() + "/libboth.so"));
        QVERIFY(loaded(tree.pluginDir() + "/libzm6k.so"));  // kept although filed under no id
        QVERIFY(!loaded(tree.pluginDir() + "/libnotype.so"));
    }
    // Every record closed its own reference: nothing stays loaded.
    for (const QString& name : tinyPlugins)
        QVERIFY2(!loaded(tree.pluginDir() + "/lib" + name + ".so"), qPrintable(name));
}

void TestCodecPool::emptyAndMissingFolders()
{
    TestAppTree tree;
    QCodecPool empty(tree.pluginDir());
    empty.searchCodec();
    QVERIFY(!empty.queryVideoCodec(CODEC_TYPE_VIDEO_DECODER, CodecId::Z264));
    QCodecPool missing(tree.root() + "/nowhere");
    missing.searchCodec();
    QVERIFY(!missing.queryAudioCodec(CODEC_TYPE_AUDIO_DECODER, CodecId::AAC));
}

void TestCodecPool::tagTable_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("id");
    const struct {
        const char* name;
        QByteArray tag;
        int id;
    } rows[] = {
        {"ZM3K", "ZM3K", 0x800000},
        {"AVM4", "AVM4", 0x200000},
        {"ZIKL", "ZIKL", 0x10000},
        {"ZMP4", "ZMP4", 0x20000},
        {"Z264", "Z264", 0x40000},
        {"ZM6K", "ZM6K", 0x80000},
        {"ZXPG", "ZXPG", 0x100000},
        {"ZKL3", "ZKL3", 0x400000},
        {"Z726", "Z726", 0x4000},
        {"F726", "F726", 0x4000},
        {"G711", "G711", 0x2000},
        {"A711", "A711", 0x1000},
        {"G726", "G726", 0x8000},
        {"FAAC", "FAAC", 0x8},
        {"F729", "F729", 0x10},
        {"PCM\\0", QByteArray("PCM\0", 4), 0x800},
        {"7221", "7221", 0x20},
        {"ZAAC", "ZAAC", 0x40},
        {"\\0IKL", QByteArray("\0IKL", 4), 0x40},
        {"AACx", "AACx", 0x8},
        {"AAC\\0", QByteArray("AAC\0", 4), 0x8},
        {"729A", "729A", 0x10},
        {"wIKL", "wIKL", 0x10000},
        {"wMP4", "wMP4", 0x20000},
        {"w264", "w264", 0x40000},
        {"zIKL", "zIKL", 0x10000},
        {"z264", "z264", 0x40000},
        {"zMP4", "zMP4", 0x20000},
        {"zM6K", "zM6K", 0x80000},
        {"QWER", "QWER", -1},
        {"zero bytes", QByteArray(4, '\0'), -1},
        {"\\0AAC", QByteArray("\0AAC", 4), -1},
        {"PCMx", "PCMx", -1},
        {"\\0IKx", QByteArray("\0IKx", 4), -1},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.tag << row.id;
}

void TestCodecPool::tagTable()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, id);
    QCodecPool pool(QString{});
    QCOMPARE(pool.queryKnownFCC(tag.constData()), id);
}

void TestCodecPool::ruboConversionForwarded()
{
    QCodecPool pool(QString{});
    // One Rubo chunk: big-endian length 16 + 7, type "jpeg", no header words.
    QByteArray in = QByteArray("\0\0\0\x17jpeg", 8) + QByteArray(12, '\0') + "picture";
    int length = 0;
    unsigned codec = 0;
    std::unique_ptr<char[]> out(pool.covertRuboToStandard(in.data(), int(in.size()), &length, &codec));
    QCOMPARE(QByteArray(out.get(), length), QByteArray("picture"));
    QCOMPARE(codec, unsigned(CodecId::RuboJpeg));
}

QTEST_GUILESS_MAIN(TestCodecPool)
#include "test_codec_pool.moc"
