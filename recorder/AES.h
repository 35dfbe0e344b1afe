#pragma once
// The block cipher AES (FIPS-197) with 128-, 192- and 256-bit keys in the
// modes ECB, CBC and CFB1 (NIST SP 800-38A), and a padded whole-buffer
// encryption with PKCS#7 padding. After init the object is only read.

class AES {
public:
    // Of a fixed type, so that init can refuse any other value it is given.
    enum Mode : int { ECB = 0, CBC = 1, CFB1 = 2 };
    enum KeyLength : int { Bits128 = 0, Bits192 = 1, Bits256 = 2 };

    AES();
    ~AES();

    int init(Mode mode, const unsigned char* key, KeyLength length, const unsigned char* iv);
    int Encrypt(const unsigned char* input, int length, unsigned char* output) const;
    int Decrypt(const unsigned char* input, int length, unsigned char* output) const;
    int blockEncrypt(const unsigned char* input, int bits, unsigned char* output) const;
    int blockDecrypt(const unsigned char* input, int bits, unsigned char* output) const;
    void encrypt(const unsigned char* in, unsigned char* out) const;
    void decrypt(const unsigned char* in, unsigned char* out) const;
    void keySched(unsigned char key[][4]);
    void keyEncToDec();

private:
    static constexpr int kGoOn = 1;
    // The result of a padded call that cannot go on (no key, no input,
    // CFB1 mode), else kGoOn.
    int paddedCallResult(const unsigned char* input, int length) const;
    // One block in the object's mode: CBC mixes in the previous cipher block.
    void chainEncrypt(const unsigned char* block, const unsigned char* previous, unsigned char* out) const;
    void encryptBlocks(const unsigned char* input, int blocks, unsigned char* output) const;
    void cfb1(const unsigned char* input, int blocks, unsigned char* output, bool decrypting) const;

    int m_state = 1;
    int m_mode = ECB;
    unsigned char m_iv[16] = {};
    int m_rounds = 0;
    int m_keyWords = 0;
    unsigned char m_encKeys[15][16] = {};
    unsigned char m_decKeys[15][16] = {};
};
