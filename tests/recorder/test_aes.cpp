// AES against the FIPS-197 and SP 800-38A vectors, padding and modes.
#include "recorder/AES.h"

#include <QTest>

namespace {
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }
// The pointer is good only while the array lives unchanged, so the cases keep keys and plain text
// in named arrays.
const unsigned char* bytes(const QByteArray& data) { return reinterpret_cast<const unsigned char*>(data.constData()); }
const char kSpKey128[] = "2b7e151628aed2a6abf7158809cf4f3c";
const char kSpKey256[] = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const char kSpIv[] = "000102030405060708090a0b0c0d0e0f";
// Four blocks of 16 bytes, which is 64 bytes or 512 bits; both units are used below.
const char kSpPlain[] = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
}

// Checks the cipher from the single block up to whole messages. Each case sets up its own AES
// object with init and then compares output bytes and return values. The lower-case block calls
// count in bits and add no padding, while Encrypt and Decrypt count in bytes and handle the
// padding; a negative result is an error code.
class TestAes : public QObject {
    Q_OBJECT

private slots:
    void fips197_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("cipher");
        // The enum goes through the table as an int, which QFETCH can read without a registered
        // type, and is cast back for init.
        QTest::newRow("128") << hex("000102030405060708090a0b0c0d0e0f") << int(AES::Bits128)
                             << hex("69c4e0d86a7b0430d8cdb78070b4c55a");
        QTest::newRow("192") << hex("000102030405060708090a0b0c0d0e0f1011121314151617") << int(AES::Bits192)
                             << hex("dda97ca4864cdfe06eaf70a0ec0d7191");
        QTest::newRow("256") << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f")
                             << int(AES::Bits256) << hex("8ea2b7ca516745bfeafc49904b496089");
    }
    void fips197()
    {
        QFETCH(QByteArray, key);
        QFETCH(int, length);
        QFETCH(QByteArray, cipher);
        AES aes;
        // ECB chains nothing from block to block, so no IV is given.
        QCOMPARE(aes.init(AES::ECB, bytes(key), static_cast<AES::KeyLength>(length), nullptr), 0);
        const QByteArray plain = hex("00112233445566778899aabbccddeeff");
        unsigned char out[16];
        aes.encrypt(bytes(plain), out);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 16), cipher);
        unsigned char back[16];
        aes.decrypt(out, back);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(back), 16), plain);
    }

    void sp80038a_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("cipher");
        QTest::newRow("ECB-AES128") << int(AES::ECB) << hex(kSpKey128) << int(AES::Bits128)
                                    << hex("3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
                                           "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4");
        QTest::newRow("CBC-AES128") << int(AES::CBC) << hex(kSpKey128) << int(AES::Bits128)
                                    << hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                           "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
        QTest::newRow("CBC-AES256") << int(AES::CBC) << hex(kSpKey256) << int(AES::Bits256)
                                    << hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
                                           "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    }
    void sp80038a()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, key);
        QFETCH(int, length);
        QFETCH(QByteArray, cipher);
        AES aes;
        const QByteArray iv = hex(kSpIv);
        QCOMPARE(aes.init(static_cast<AES::Mode>(mode), bytes(key), static_cast<AES::KeyLength>(length), bytes(iv)), 0);
        const QByteArray plain = hex(kSpPlain);
        // Room for the 64 plain bytes and the 16 bytes of padding that Encrypt adds.
        unsigned char out[80];
        // Unpadded whole blocks give the published cipher text.
        QCOMPARE(aes.blockEncrypt(bytes(plain), 512, out), 512);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 64), cipher);
        // The padded form gives the same blocks and one block of padding.
        QCOMPARE(aes.Encrypt(bytes(plain), 64, out), 80);
        // This holds for CBC too although blockEncrypt ran before on the same object: a call
        // starts from the IV again, not from the last cipher block.
        QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 64), cipher);
        unsigned char back[80];
        // The count returned leaves out the padding: 80 bytes in, 64 out.
        QCOMPARE(aes.Decrypt(out, 80, back), 64);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(back), 64), plain);
        // In ECB and CBC blockDecrypt refuses with -6, even for a whole block; only the CFB1 case
        // below decrypts with it.
        QCOMPARE(aes.blockDecrypt(out, 128, back), -6);
    }

    void cfb1()
    {
        AES aes;
        const QByteArray key = hex(kSpKey128);
        const QByteArray iv = hex(kSpIv);
        QCOMPARE(aes.init(AES::CFB1, bytes(key), AES::Bits128, bytes(iv)), 0);
        // SP 800-38A F.3.1: plain bits 0110101111000001 give 0110100010110011.
        QByteArray plain = hex("6bc1") + QByteArray(14, '\0');
        unsigned char out[16];
        QCOMPARE(aes.blockEncrypt(bytes(plain), 128, out), 128);
        // The published vector covers 16 bits, so only two bytes are compared; the 14 zero bytes
        // just fill the block and are checked by the round trip.
        QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 2), hex("68b3"));
        unsigned char back[16];
        QCOMPARE(aes.blockDecrypt(out, 128, back), 128);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(back), 16), plain);
        // The padded calls do not support this mode and return -1.
        QCOMPARE(aes.Encrypt(bytes(plain), 16, out), -1);
        QCOMPARE(aes.Decrypt(out, 16, back), -1);
    }

    void padding()
    {
        AES aes;
        const QByteArray key(32, '\x11');
        QCOMPARE(aes.init(AES::CBC, bytes(key), AES::Bits256, nullptr), 0);
        const QByteArray sixteen(16, 'a');
        unsigned char out[64];
        unsigned char back[64];
        // Padding is added even to a full block, so 16 bytes grow to 32.
        QCOMPARE(aes.Encrypt(bytes(sixteen), 16, out), 32);
        // The second block is a whole block of pad bytes 16.
        QCOMPARE(aes.Decrypt(out, 32, back), 16);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(back), 16), sixteen);
        // One byte is filled up with 15 pad bytes to a single block.
        QCOMPARE(aes.Encrypt(bytes(sixteen), 1, out), 16);
        QCOMPARE(aes.Decrypt(out, 16, back), 1);
        // Empty input is the exception: it gives no output at all, not a block of padding.
        QCOMPARE(aes.Encrypt(bytes(sixteen), 0, out), 0);
        // 20 is not a multiple of 16, so the length alone makes the data bad.
        QCOMPARE(aes.Decrypt(out, 20, back), -7);

        // Last plain bytes 0 or 17 are bad pads.
        AES ecb;
        // With ECB a lone block decrypts to exactly the bytes built here, with no IV mixed in.
        QCOMPARE(ecb.init(AES::ECB, bytes(key), AES::Bits256, nullptr), 0);
        for (unsigned char pad : {static_cast<unsigned char>(0), static_cast<unsigned char>(17)}) {
            QByteArray block(16, '\x05');
            block[15] = static_cast<char>(pad);
            // blockEncrypt adds no padding of its own, so the chosen last byte is what Decrypt
            // takes as the pad count. Valid counts run from 1 to 16.
            QCOMPARE(ecb.blockEncrypt(bytes(block), 128, out), 128);
            QCOMPARE(ecb.Decrypt(out, 16, back), -7);
        }
        // A pad count whose bytes disagree.
        QByteArray block(16, '\x05');
        // The last byte claims three pad bytes of value 3, but byte 13 is still 5, so checking the
        // last byte alone would let this block through.
        block[15] = 3;
        block[14] = 3;
        QCOMPARE(ecb.blockEncrypt(bytes(block), 128, out), 128);
        QCOMPARE(ecb.Decrypt(out, 16, back), -7);
    }

    void withoutKey()
    {
        AES none;
        unsigned char buffer[32] = {};
        // Before a successful init all four calls return -5.
        QCOMPARE(none.Encrypt(buffer, 16, buffer), -5);
        QCOMPARE(none.Decrypt(buffer, 16, buffer), -5);
        QCOMPARE(none.blockEncrypt(buffer, 128, buffer), -5);
        QCOMPARE(none.blockDecrypt(buffer, 128, buffer), -5);

        AES bad;
        const QByteArray key(16, 'k');
        // Each bad argument has its own code: -1 for the mode, -3 for the key length, -4 for a
        // null key.
        QCOMPARE(bad.init(static_cast<AES::Mode>(3), bytes(key), AES::Bits128, nullptr), -1);
        // A failed init leaves the object without a key, so it still answers as if init had not
        // been called.
        QCOMPARE(bad.Encrypt(buffer, 16, buffer), -5);
        QCOMPARE(bad.init(AES::ECB, bytes(key), static_cast<AES::KeyLength>(7), nullptr), -3);
        QCOMPARE(bad.init(AES::ECB, nullptr, AES::Bits128, nullptr), -4);
        QCOMPARE(bad.Encrypt(buffer, 16, buffer), -5);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestAes)
#include "test_aes.moc"
