/*
 * Encodes a line as hexadecimal groups of fixed width and decodes it again; the first group is the
 * mask, so decoding needs no other input. With mask 0x12345678 the letter A (0x41) becomes
 * 12345639.
 */
#include "LineScrambler.h"

namespace recsim {

namespace {
QByteArray hexGroup(quint32 value) { return QByteArray::number(value, 16).toUpper().rightJustified(8, '0'); }
}  // namespace

QByteArray scrambleLine(const QByteArray& plain, quint32 mask)
{
    QByteArray out = hexGroup(mask);
    for (const char c : plain)
        out += hexGroup(mask ^ quint32(quint8(c)));
    return out;
}

QByteArray unscrambleLine(const QByteArray& scrambled)
{
    QByteArray line = scrambled;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    QByteArray out;
    if (line.size() < 8)
        return out;
    const quint32 mask = line.left(8).toUInt(nullptr, 16);
    // An incomplete last group is dropped.
    for (int at = 8; at + 8 <= line.size(); at += 8)
        out += char((line.mid(at, 8).toUInt(nullptr, 16) ^ mask) & 0xff);
    return out;
}

}  // namespace recsim
