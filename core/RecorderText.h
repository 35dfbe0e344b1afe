#pragma once
// Texts the recorder sends as bytes (channel names, preset names) are in the
// code page of the interface language: Big5 for Taiwan, Shift-JIS for Japan,
// EUC-KR for Korea, GBK for China, UTF-8 for every other language. They are
// decoded here with the named codec itself: Qt 6's fromLocal8Bit ignores the
// codec set for the locale, so that route would read them as UTF-8.

#include <QByteArray>
#include <QString>

// The codec name of a code-page index (getIntByLanguageName): "Big5" 1,
// "Shift-JIS" 2, "EUC-KR" 3, "GBK" 4; null for 0 and any other index (UTF-8).
const char* recorderCodecName(int codePage);

// bytes decoded in the given code page, up to the first NUL. A code page
// whose codec is not available decodes as UTF-8.
QString decodeRecorderText(const QByteArray& bytes, int codePage);

// The same in the code page of the language in force; any thread may call
// it (tiles and the export draw names in the decoding thread).
QString decodeRecorderText(const QByteArray& bytes);
