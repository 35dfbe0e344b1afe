/*
 * The one-argument overload takes the index from the language setting and passes it to the other,
 * which goes from index to codec name to codec.
 */
#include "core/RecorderText.h"

#include "core/LangSetting.h"

#include <QTextCodec>

const char* recorderCodecName(int codePage)
{
    switch (codePage) {
    case 1:
        return "Big5";
    case 2:
        return "Shift-JIS";
    case 3:
        return "EUC-KR";
    case 4:
        return "GBK";
    default:
        return nullptr;
    }
}

QString decodeRecorderText(const QByteArray& bytes, int codePage)
{
    // indexOf gives -1 when there is no NUL, and then all the bytes are decoded.
    const qsizetype end = bytes.indexOf('\0');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    const char* name = recorderCodecName(codePage);
    if (QTextCodec* codec = name ? QTextCodec::codecForName(name) : nullptr)
        return codec->toUnicode(text);
    return QString::fromUtf8(text);
}

QString decodeRecorderText(const QByteArray& bytes) { return decodeRecorderText(bytes, getIntByLanguageName()); }
