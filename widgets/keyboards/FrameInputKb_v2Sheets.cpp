/*
 * Builds the style sheets switched at run time once, during static initialization, so initializers
 * of globals in other sources can't count on them being filled. In the picture sets "1" is the off
 * look and "2" the on look.
 */
#include "widgets/keyboards/FrameInputKb_v2Sheets.h"

#include "widgets/keyboards/KeyboardLooks.h"

using KeyboardLooks::pictureKey;
using KeyboardLooks::pictureSet;

const QString g_btn_general = KeyboardLooks::characterKey();
const QString g_btn_upper_disable = pictureKey(pictureSet(QStringLiteral("upper"), QStringLiteral("1")));
const QString g_btn_upper_enable = pictureKey(pictureSet(QStringLiteral("upper"), QStringLiteral("2")));
const QString g_btn_symbol_disable = pictureKey(pictureSet(QStringLiteral("symbol"), QStringLiteral("1")));
const QString g_btn_symbol_enable = pictureKey(pictureSet(QStringLiteral("symbol"), QStringLiteral("2")));
