/*
 * Implements the AES block cipher for 128, 192 and 256-bit keys, computing its tables at run time.
 * init comes first: it keeps the mode and IV and expands the key into separate schedules for
 * encrypting and decrypting. Encrypt and Decrypt work on byte lengths with padding, while
 * blockEncrypt and blockDecrypt take bit lengths and add none. Chaining starts from the stored IV
 * on each call, so one call does not continue the chain of the last.
 */
#include "recorder/AES.h"

#include <cstring>

namespace {

// Doubles x in the AES field; an overflowing top bit is folded back as 0x1b, so 0x57 gives 0xae
// and 0x80 gives 0x1b.
unsigned char xtime(unsigned char x) { return static_cast<unsigned char>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// XORs together the doublings of a that the set bits of b pick: 0x57 times 3 is 0x57 ^ 0xae =
// 0xf9.
unsigned char gmul(unsigned char a, unsigned char b)
{
    unsigned char product = 0;
    while (b) {
        if (b & 1)
            product ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return product;
}

struct Tables {
    unsigned char sbox[256];
    unsigned char inverse[256];
    unsigned char rcon[30];
    Tables()
    {
        for (int i = 0; i < 256; ++i) {
            unsigned char inv = 0;
            for (int j = 1; j < 256 && i != 0; ++j) {
                if (gmul(static_cast<unsigned char>(i), static_cast<unsigned char>(j)) == 1) {
                    inv = static_cast<unsigned char>(j);
                    break;
                }
            }
            unsigned char s = inv;
            unsigned char x = inv;
            // XORs the inverse with its four left rotations, then with 0x63. For i = 1 the inverse
            // is 1, the rotations are 2, 4, 8 and 16, s becomes 0x1f and the entry 0x7c.
            for (int k = 0; k < 4; ++k) {
                x = static_cast<unsigned char>((x << 1) | (x >> 7));
                s ^= x;
            }
            s ^= 0x63;
            sbox[i] = s;
            inverse[s] = static_cast<unsigned char>(i);
        }
        unsigned char r = 1;
        for (unsigned char& value : rcon) {
            value = r;
            r = xtime(r);
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

void addRoundKey(unsigned char* state, const unsigned char* key)
{
    for (int i = 0; i < 16; ++i)
        state[i] ^= key[i];
}

void subBytes(unsigned char* state, const unsigned char* box)
{
    for (int i = 0; i < 16; ++i)
        state[i] = box[state[i]];
}

// State bytes are column-major: byte r + 4c is row r of column c.
void shiftRows(unsigned char* state, bool inverse)
{
    unsigned char copy[16];
    memcpy(copy, state, 16);
    for (int r = 1; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // Row r moves left by r columns, or right for the inverse: byte 1 comes from byte 5
            // going forward and from byte 13 going back.
            int from = inverse ? (c - r + 4) % 4 : (c + r) % 4;
            state[r + 4 * c] = copy[r + 4 * from];
        }
    }
}

void mixColumn(unsigned char* column, bool inverse)
{
    const unsigned char a0 = column[0], a1 = column[1], a2 = column[2], a3 = column[3];
    if (!inverse) {
        column[0] = static_cast<unsigned char>(gmul(a0, 2) ^ gmul(a1, 3) ^ a2 ^ a3);
        column[1] = static_cast<unsigned char>(a0 ^ gmul(a1, 2) ^ gmul(a2, 3) ^ a3);
        column[2] = static_cast<unsigned char>(a0 ^ a1 ^ gmul(a2, 2) ^ gmul(a3, 3));
        column[3] = static_cast<unsigned char>(gmul(a0, 3) ^ a1 ^ a2 ^ gmul(a3, 2));
    } else {
        column[0] = static_cast<unsigned char>(gmul(a0, 14) ^ gmul(a1, 11) ^ gmul(a2, 13) ^ gmul(a3, 9));
        column[1] = static_cast<unsigned char>(gmul(a0, 9) ^ gmul(a1, 14) ^ gmul(a2, 11) ^ gmul(a3, 13));
        column[2] = static_cast<unsigned char>(gmul(a0, 13) ^ gmul(a1, 9) ^ gmul(a2, 14) ^ gmul(a3, 11));
        column[3] = static_cast<unsigned char>(gmul(a0, 11) ^ gmul(a1, 13) ^ gmul(a2, 9) ^ gmul(a3, 14));
    }
}

void mixColumns(unsigned char* state, bool inverse)
{
    for (int c = 0; c < 4; ++c)
        mixColumn(state + 4 * c, inverse);
}

}

AES::AES() = default;
AES::~AES() = default;

int AES::init(Mode mode, const unsigned char* key, KeyLength length, const unsigned char* iv)
{
    // Stays 1 on every early return, so after a failed init the message calls answer -5, even if
    // an earlier init succeeded.
    m_state = 1;
    if (static_cast<int>(mode) > 2 || static_cast<int>(mode) < 0)
        return -1;
    m_mode = mode;
    if (iv != nullptr)
        memcpy(m_iv, iv, 16);
    else
        memset(m_iv, 0, 16);
    switch (length) {
    case Bits128:
        m_rounds = 10;
        m_keyWords = 4;
        break;
    case Bits192:
        m_rounds = 12;
        m_keyWords = 6;
        break;
    case Bits256:
        m_rounds = 14;
        m_keyWords = 8;
        break;
    default:
        return -3;
    }
    if (key == nullptr)
        return -4;
    unsigned char words[8][4];
    for (int i = 0; i < m_keyWords; ++i)
        memcpy(words[i], key + 4 * i, 4);
    keySched(words);
    keyEncToDec();
    memset(words, 0, sizeof words);
    m_state = 0;
    return 0;
}

// Each new word is the word m_keyWords back XORed with the one before it, which is transformed
// first at certain positions. Ten rounds take 44 words, fourteen take 60, the size of w.
void AES::keySched(unsigned char key[][4])
{
    const Tables& t = tables();
    const int total = 4 * (m_rounds + 1);
    unsigned char w[60][4];
    for (int i = 0; i < m_keyWords; ++i)
        memcpy(w[i], key[i], 4);
    for (int i = m_keyWords; i < total; ++i) {
        unsigned char temp[4];
        memcpy(temp, w[i - 1], 4);
        if (i % m_keyWords == 0) {
            // Saved because temp[0] is overwritten before the rotation needs it. The constants
            // count from 0: with a four-word key, i = 4 uses rcon[0] and i = 40 uses rcon[9].
            unsigned char first = temp[0];
            temp[0] = static_cast<unsigned char>(t.sbox[temp[1]] ^ t.rcon[i / m_keyWords - 1]);
            temp[1] = t.sbox[temp[2]];
            temp[2] = t.sbox[temp[3]];
            temp[3] = t.sbox[first];
        } else if (m_keyWords > 6 && i % m_keyWords == 4) {
            for (unsigned char& b : temp)
                b = t.sbox[b];
        }
        for (int j = 0; j < 4; ++j)
            w[i][j] = static_cast<unsigned char>(w[i - m_keyWords][j] ^ temp[j]);
    }
    for (int r = 0; r <= m_rounds; ++r)
        memcpy(m_encKeys[r], w[4 * r], 16);
    memset(w, 0, sizeof w);
}

// Column mixing is linear over XOR, so mixing the middle round keys in advance lets decrypt mix
// before adding the key. The first and last keys stay plain, as no mixing precedes their use.
void AES::keyEncToDec()
{
    memcpy(m_decKeys, m_encKeys, sizeof m_decKeys);
    for (int r = 1; r < m_rounds; ++r)
        mixColumns(m_decKeys[r], true);
}

void AES::encrypt(const unsigned char* in, unsigned char* out) const
{
    const Tables& t = tables();
    unsigned char state[16];
    memcpy(state, in, 16);
    addRoundKey(state, m_encKeys[0]);
    for (int r = 1; r < m_rounds; ++r) {
        subBytes(state, t.sbox);
        shiftRows(state, false);
        mixColumns(state, false);
        addRoundKey(state, m_encKeys[r]);
    }
    subBytes(state, t.sbox);
    shiftRows(state, false);
    addRoundKey(state, m_encKeys[m_rounds]);
    memcpy(out, state, 16);
}

void AES::decrypt(const unsigned char* in, unsigned char* out) const
{
    const Tables& t = tables();
    unsigned char state[16];
    memcpy(state, in, 16);
    addRoundKey(state, m_decKeys[m_rounds]);
    // This order of mixing and key adding holds only with m_decKeys, not with m_encKeys.
    for (int r = m_rounds - 1; r >= 1; --r) {
        subBytes(state, t.inverse);
        shiftRows(state, true);
        mixColumns(state, true);
        addRoundKey(state, m_decKeys[r]);
    }
    subBytes(state, t.inverse);
    shiftRows(state, true);
    addRoundKey(state, m_decKeys[0]);
    memcpy(out, state, 16);
}

void AES::chainEncrypt(const unsigned char* block, const unsigned char* previous, unsigned char* out) const
{
    unsigned char mixed[16];
    memcpy(mixed, block, 16);
    if (m_mode == CBC) {
        for (int i = 0; i < 16; ++i)
            mixed[i] ^= previous[i];
    }
    encrypt(mixed, out);
}

void AES::encryptBlocks(const unsigned char* input, int blocks, unsigned char* output) const
{
    // In CBC each block is chained to the ciphertext just written to output, so the blocks must go
    // in order.
    for (int b = 0; b < blocks; ++b)
        chainEncrypt(input + 16 * b, b == 0 ? m_iv : output + 16 * (b - 1), output + 16 * b);
}

// Opening checks of Encrypt and Decrypt: a result other than kGoOn is returned to their caller as
// it is. Empty input gives 0, without a padding block.
int AES::paddedCallResult(const unsigned char* input, int length) const
{
    if (m_state != 0)
        return -5;
    if (input == nullptr || length <= 0)
        return 0;
    return m_mode == CFB1 ? -1 : kGoOn;
}

int AES::Encrypt(const unsigned char* input, int length, unsigned char* output) const
{
    if (int early = paddedCallResult(input, length); early != kGoOn)
        return early;
    const int blocks = length / 16;
    const int rest = length - 16 * blocks;
    // Padding is added even to full blocks, so Decrypt always finds a count to remove. For length
    // 20, rest is 4, pad is 12 and the result is 32; length 16 gets 16 bytes of padding and also
    // gives 32. output must have room for this.
    const unsigned char pad = static_cast<unsigned char>(16 - rest);
    encryptBlocks(input, blocks, output);
    unsigned char block[16];
    memcpy(block, input + 16 * blocks, static_cast<size_t>(rest));
    memset(block + rest, pad, pad);
    chainEncrypt(block, blocks == 0 ? m_iv : output + 16 * (blocks - 1), output + 16 * blocks);
    return 16 * (blocks + 1);
}

int AES::Decrypt(const unsigned char* input, int length, unsigned char* output) const
{
    if (int early = paddedCallResult(input, length); early != kGoOn)
        return early;
    if (length % 16 != 0)
        return -7;
    const int blocks = length / 16;
    unsigned char block[16];
    for (int b = 0; b < blocks; ++b) {
        decrypt(input + 16 * b, block);
        if (m_mode == CBC) {
            // Chaining reads the ciphertext from input again, so in CBC the output must not
            // overwrite input.
            const unsigned char* previous = b == 0 ? m_iv : input + 16 * (b - 1);
            for (int i = 0; i < 16; ++i)
                block[i] ^= previous[i];
        }
        // The last block waits until its padding is checked; the earlier ones are already in
        // output if -7 is returned.
        if (b < blocks - 1)
            memcpy(output + 16 * b, block, 16);
    }
    const unsigned char pad = block[15];
    if (pad < 1 || pad > 16)
        return -7;
    for (int i = 16 - pad; i < 16; ++i) {
        if (block[i] != pad)
            return -7;
    }
    // For length 32 and pad 12, 4 bytes are copied and 20 is returned; pad 16 copies none.
    memcpy(output + 16 * (blocks - 1), block, static_cast<size_t>(16 - pad));
    return length - pad;
}

// Works bit by bit, highest bit of each byte first, with one block encryption per bit, of which
// just the top bit is used. Decrypting also runs the cipher forwards.
void AES::cfb1(const unsigned char* input, int blocks, unsigned char* output, bool decrypting) const
{
    unsigned char shift[16];
    memcpy(shift, m_iv, 16);
    unsigned char keystream[16];
    for (int bit = 0; bit < blocks * 128; ++bit) {
        encrypt(shift, keystream);
        const int byte = bit / 8;
        const int mask = 0x80 >> (bit % 8);
        const int inBit = (input[byte] & mask) ? 1 : 0;
        const int outBit = inBit ^ ((keystream[0] & 0x80) ? 1 : 0);
        if (outBit)
            output[byte] = static_cast<unsigned char>(output[byte] | mask);
        else
            output[byte] = static_cast<unsigned char>(output[byte] & ~mask);
        // The register takes in the ciphertext bit in both directions; otherwise the two sides
        // would make different keystreams.
        const int cipherBit = decrypting ? inBit : outBit;
        for (int i = 0; i < 15; ++i)
            shift[i] = static_cast<unsigned char>((shift[i] << 1) | (shift[i + 1] >> 7));
        shift[15] = static_cast<unsigned char>((shift[15] << 1) | cipherBit);
    }
}

int AES::blockEncrypt(const unsigned char* input, int bits, unsigned char* output) const
{
    if (m_state != 0)
        return -5;
    if (input == nullptr || bits <= 0)
        return 0;
    // Counts whole blocks only: 300 bits make 2 blocks and a result of 256, and the last 44 bits
    // are not processed.
    const int blocks = bits / 128;
    if (m_mode == CFB1) {
        cfb1(input, blocks, output, false);
        return 128 * blocks;
    }
    encryptBlocks(input, blocks, output);
    return 128 * blocks;
}

int AES::blockDecrypt(const unsigned char* input, int bits, unsigned char* output) const
{
    if (m_state != 0)
        return -5;
    if (input == nullptr || bits <= 0)
        return 0;
    // The other modes are decrypted by Decrypt, which in turn answers -1 for CFB1.
    if (m_mode != CFB1)
        return -6;
    const int blocks = bits / 128;
    cfb1(input, blocks, output, true);
    return 128 * blocks;
}
