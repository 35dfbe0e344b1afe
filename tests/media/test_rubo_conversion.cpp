// Rubo chunk conversion (video joins, audio first chunk) and the ADTS header.

#include "media/decode/CodecPluginInterface.h"
#include "media/decode/RuboConversion.h"
#include "tests/media/StreamBytes.h"

#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

// Builds one chunk: a 20-byte header, the header words, then the payload. The big-endian length at
// offset 0 doesn't count its own four bytes, so 100 payload bytes without words give 116 in a
// chunk of 120 bytes. lengthDelta falsifies that field and leaves the real size alone.
QByteArray chunk(const QByteArray& type, const QByteArray& words, const QByteArray& payload, int lengthDelta = 0)
{
    QByteArray out(20, '\0');
    qToBigEndian<uint32_t>(uint32_t(16 + words.size() + payload.size() + lengthDelta), out.data());
    std::memcpy(out.data() + 4, type.constData(), 4);
    // The count is in 4-byte words, so the size of words must be a multiple of four: 8 bytes store
    // 2.
    out[19] = char(words.size() / 4);
    return out + words + payload;
}

// Two header words: index b = 0, a u24 rate at 22, the channel count at 25.
QByteArray audioWords(uint32_t rate, int channels)
{
    // Offsets here are 20 lower than in the finished chunk, where the words follow the fixed
    // header. The rate is big-endian: 16000 is stored as 00 3E 80.
    QByteArray words(8, '\0');
    words[2] = char(rate >> 16);
    words[3] = char(rate >> 8);
    words[4] = char(rate);
    words[5] = char(channels);
    return words;
}

// length is the payload size without the header; addADTSHeader adds the 7 header bytes itself, so
// 100 is written as a frame length of 107.
QByteArray adts(unsigned long length, unsigned long channels, unsigned long rate)
{
    QByteArray header(7, '\0');
    addADTSHeader(reinterpret_cast<unsigned char*>(header.data()), length, channels, rate);
    return header;
}

// Result of one conversion, which owns the returned buffer. The -5 values are ones no conversion
// should report, so an output that was left unwritten shows up in a comparison.
struct Converted {
    std::unique_ptr<char[]> data;
    int length = -5;
    unsigned codec = 0;
    int channels = -5;
    int rate = -5;
    // A refused conversion and an empty result both give an empty array here, so tests check data
    // as well to tell them apart.
    QByteArray bytes() const { return data ? QByteArray(data.get(), length) : QByteArray(); }
};

Converted video(const QByteArray& in)
{
    Converted c;
    c.data.reset(ruboVideoToStandard(in.constData(), int(in.size()), &c.length, &c.codec));
    return c;
}

// codec goes both ways: the caller's codec is passed in, and the call may replace it with the one
// it found.
Converted audio(const QByteArray& in, unsigned codec)
{
    Converted c;
    c.codec = codec;
    c.data.reset(ruboAudioToStandard(in.constData(), int(in.size()), &c.length, &c.codec, &c.channels, &c.rate));
    return c;
}

}

class TestRuboConversion : public QObject {
    Q_OBJECT
private slots:
    void videoJoins_data();
    void videoJoins();
    void videoLimits();
    void audioChunks();
    void bareAac();
    void adtsHeader_data();
    void adtsHeader();
};

void TestRuboConversion::videoJoins_data()
{
    using StreamBytes::pattern;
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("joined");
    QTest::addColumn<unsigned>("codec");
    const QByteArray a = pattern(100, 1), b = pattern(50, 2);
    QTest::newRow("two mp4v chunks") << chunk("mp4v", QByteArray(8, 'w'), a) + chunk("mp4v", {}, b) << a + b
                                     << unsigned(CodecId::ZMP4);
    QTest::newRow("jpeg last") << chunk("mp4v", {}, a) + chunk("jpeg", QByteArray(4, 'w'), b) << a + b
                               << unsigned(CodecId::RuboJpeg);
    QTest::newRow("other type") << chunk("h264", {}, a) << a << unsigned(CodecId::Z264);
    // The second chunk still declares 50 payload bytes but only 30 are there; those 30 are joined
    // rather than the chunk being refused.
    QTest::newRow("last truncated in payload")
        << chunk("mp4v", {}, a) + chunk("mp4v", {}, b).left(20 + 30) << a + b.left(30) << unsigned(CodecId::ZMP4);
    // Cut after the first of two header words: no payload is left to join, yet the chunk's type
    // still decides the codec.
    QTest::newRow("last truncated in header")
        << chunk("mp4v", {}, a) + chunk("jpeg", QByteArray(8, 'w'), b).left(24) << a << unsigned(CodecId::RuboJpeg);
    // The field says 16 + 8 + 50 - 60 = 14, less than the 24 that the header and its words need,
    // so this chunk adds nothing.
    QTest::newRow("length below header words")
        << chunk("mp4v", {}, a) + chunk("mp4v", QByteArray(8, 'w'), b, -60) << a << unsigned(CodecId::ZMP4);
    // The length field becomes 0x7FFFFF74, still positive as a signed 32-bit number; the payload
    // is limited to the 100 bytes present.
    QTest::newRow("lying length 4 GiB") << chunk("mp4v", {}, a, int(0x7FFFFF00)) << a << unsigned(CodecId::ZMP4);
    // The explicit size of 8 keeps the leading zero bytes, at which a plain C string would end.
    // The type is readable, so the codec is set and a buffer of length 0 comes back, not null.
    QTest::newRow("only a few bytes") << QByteArray("\0\0\0\x10mp4v", 8) << QByteArray() << unsigned(CodecId::ZMP4);
}

void TestRuboConversion::videoJoins()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, joined);
    QFETCH(unsigned, codec);
    Converted c = video(input);
    QVERIFY(c.data);
    QCOMPARE(c.bytes(), joined);
    QCOMPARE(c.codec, codec);
    // The rest of the 1 MiB output is zero.
    QCOMPARE(QByteArray(c.data.get() + c.length, 64), QByteArray(64, '\0'));
}

void TestRuboConversion::videoLimits()
{
    // The 20 header bytes count towards the input limit, so this chunk fills it exactly and the
    // next byte is one too many.
    QByteArray big = chunk("mp4v", {}, QByteArray(Rubo::MaxVideoInput - 20, 'p'));
    QCOMPARE(int(big.size()), Rubo::MaxVideoInput);
    Converted c = video(big);
    QVERIFY(c.data);
    QCOMPARE(c.length, Rubo::MaxVideoInput - 20);
    QVERIFY(!video(big + "x").data);  // 1,048,577 bytes
    QVERIFY(!video(QByteArray()).data);
    int length = 0;
    // Without a place for the codec the call is refused, so no buffer comes back that would have
    // to be freed.
    QVERIFY(!ruboVideoToStandard("abc", 3, &length, nullptr));
    // The busy flag is released after each call, failures included.
    QVERIFY(video(chunk("mp4v", {}, "abc")).data);
}

void TestRuboConversion::audioChunks()
{
    using StreamBytes::pattern;
    const QByteArray payload = pattern(40, 3);
    // "aac ": the first 4 payload bytes are dropped, an ADTS header put in front.
    Converted aac = audio(chunk("aac ", audioWords(16000, 1), payload), CodecId::G7221);
    QCOMPARE(aac.codec, unsigned(CodecId::AAC));
    QCOMPARE(aac.rate, 16000);
    QCOMPARE(aac.channels, 1);
    // 40 payload bytes, less the 4 dropped, plus the 7 of the ADTS header make 43. The G7221
    // passed in gives way to the chunk's own type.
    QCOMPARE(aac.length, int(payload.size()) + 3);
    QCOMPARE(aac.bytes(), adts(36, 1, 16000) + payload.mid(4));
    // "729A" and "7221": the bare payload.
    Converted g729 = audio(chunk("729A", audioWords(8000, 1), payload), CodecId::F729);
    QCOMPARE(g729.codec, unsigned(CodecId::F729));
    QCOMPARE(g729.bytes(), payload);
    QCOMPARE(g729.rate, 8000);
    Converted g7221 = audio(chunk("7221", audioWords(16000, 2), payload), CodecId::G7221);
    QCOMPARE(g7221.codec, unsigned(CodecId::G7221));
    QCOMPARE(g7221.bytes(), payload);
    // A chunk whose payload lies beyond the data is refused.
    Converted cut = audio(chunk("aac ", audioWords(16000, 1), payload).left(50), CodecId::FAAC);
    // The chunk is 68 bytes and 50 are kept, leaving 22 of 40 payload bytes. Video would join such
    // a remainder; audio gives no buffer, length 0 and codec -1.
    QVERIFY(!cut.data);
    QCOMPARE(cut.length, 0);
    QCOMPARE(cut.codec, unsigned(-1));
    // Format bytes beyond the data: refused without reading them.
    QByteArray shortChunk = chunk("aac ", {}, {}).left(20);
    shortChunk[19] = 0;
    // These 22 bytes end just where the rate would start.
    Converted tiny = audio(shortChunk + QByteArray(2, '\x7f'), CodecId::FAAC);
    QVERIFY(!tiny.data);
    QCOMPARE(tiny.codec, unsigned(-1));
    // No chunk and not FAAC: a copy, the codec kept.
    Converted plain = audio(payload, CodecId::G7221);
    QCOMPARE(plain.bytes(), payload);
    QCOMPARE(plain.codec, unsigned(CodecId::G7221));
    // Without a chunk header no rate is known; the 0 is written by the call, since the field
    // starts at -5.
    QCOMPARE(plain.rate, 0);
}

void TestRuboConversion::bareAac()
{
    const QByteArray payload = StreamBytes::pattern(104, 5);
    Converted c = audio(payload, CodecId::FAAC);
    QCOMPARE(c.length, 107);
    // Bare data carries no format, so the header gets 2 channels and 16000 Hz.
    QCOMPARE(c.bytes(), adts(100, 2, 16000) + payload.mid(4));
    QCOMPARE(c.bytes().left(7), QByteArray::fromHex("FFF160800D7FFC"));
    QCOMPARE(c.codec, unsigned(CodecId::AAC));
    QCOMPARE(c.channels, 2);
    QCOMPARE(c.rate, 16000);
    // Nothing remains once the 4 leading bytes are dropped. Unlike the cut chunk, this refusal
    // leaves the codec as passed in.
    Converted four = audio("abcd", CodecId::FAAC);
    QVERIFY(!four.data);
    QCOMPARE(four.length, 0);
    QCOMPARE(four.codec, unsigned(CodecId::FAAC));  // unchanged
}

void TestRuboConversion::adtsHeader_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("16 kHz stereo") << 100 << 2 << 16000 << QByteArray::fromHex("FFF160800D7FFC");
    QTest::newRow("8 kHz mono") << 100 << 1 << 8000 << QByteArray::fromHex("FFF16C400D7FFC");
    QTest::newRow("96 kHz index 0") << 0 << 1 << 96000 << QByteArray::fromHex("FFF1404000FFFC");
    // 7350 Hz gets the same rate index as 96 kHz, hence the identical header.
    QTest::newRow("7350 Hz index 0") << 0 << 1 << 7350 << QByteArray::fromHex("FFF1404000FFFC");
    QTest::newRow("9 channels config 0") << 0 << 9 << 96000 << QByteArray::fromHex("FFF1400000FFFC");
    QTest::newRow("7 channels") << 0 << 7 << 44100 << QByteArray::fromHex("FFF151C000FFFC");
    // 8184 + 7 = 8191, the largest value the 13-bit frame length field can hold.
    QTest::newRow("longest frame") << 8184 << 2 << 48000 << QByteArray::fromHex("FFF14C83FFFFFC");
}

void TestRuboConversion::adtsHeader()
{
    QFETCH(int, length);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(QByteArray, expected);
    QCOMPARE(adts(unsigned(length), unsigned(channels), unsigned(rate)).toHex(), expected.toHex().toLower());
}

QTEST_GUILESS_MAIN(TestRuboConversion)
#include "test_rubo_conversion.moc"
