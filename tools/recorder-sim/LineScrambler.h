#pragma once

// The recorder's scrambling of get_init_info channel lines: a mask group of
// eight hexadecimal digits, then one group (mask XOR byte) per character.

#include <QByteArray>

namespace recsim {

QByteArray scrambleLine(const QByteArray& plain, quint32 mask = 0x12345678u);
// The reverse, for tests and diagnostics; groups after the mask give one byte each.
QByteArray unscrambleLine(const QByteArray& scrambled);

}  // namespace recsim
