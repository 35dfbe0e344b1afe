#pragma once
// One camera name per language with a code page of its own, as the recorder
// sends it (bytes in that code page) and as the interface must show it, and
// the way a test puts an interface language in force.

#include "core/LangSetting.h"
#include "core/XmlConfig.h"

#include <QByteArray>
#include <QString>

struct CodePageName {
    const char* language;  // the settings name of the interface language
    QByteArray bytes;
    QString text;
};

inline const CodePageName kCodePageNames[] = {
    {"japan", QByteArray("\x8c\xba\x8a\xd6\x83\x4a\x83\x81\x83\x89"), QStringLiteral("玄関カメラ")},
    {"taiwan", QByteArray("\xa4\x6a\xaa\xf9\xc4\xe1\xbc\x76\xbe\xf7"), QStringLiteral("大門攝影機")},
    {"korea", QByteArray("\xc1\xa4\xb9\xae\x20\xc4\xab\xb8\xde\xb6\xf3"), QStringLiteral("정문 카메라")},
    {"china", QByteArray("\xc7\xb0\xc3\xc5\xc9\xe3\xcf\xf1\xcd\xb7"), QStringLiteral("前门摄像头")},
};

// Stores the language in the settings file (the program's application
// folder must point at a test tree) and loads it, as start-up does.
inline void putLanguageInForce(const char* language)
{
    xmlcfg_set_str(xmlcfg_settings_file(), language, "monitor_setting", "language");
    LoadLangSetting();
}
