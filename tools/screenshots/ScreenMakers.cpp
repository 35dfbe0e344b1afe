#include "ScreenMakers.h"

namespace ScreenMakers {

namespace {

// Made on first use, so makers may register from static initialisers in
// any order.
std::map<QString, ScreenMaker>& registry()
{
    static std::map<QString, ScreenMaker> makers;
    return makers;
}

QString& languageInUse()
{
    static QString name = QStringLiteral("english");
    return name;
}

}  // namespace

bool add(const char* name, ScreenMaker maker)
{
    return registry().emplace(QString::fromLatin1(name), std::move(maker)).second;
}

const std::map<QString, ScreenMaker>& all() { return registry(); }

void setLanguage(const QString& name) { languageInUse() = name; }

QString language() { return languageInUse(); }

}  // namespace ScreenMakers
