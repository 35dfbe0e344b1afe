#pragma once
// The screens the screenshots program can render, by name. A maker builds
// its screen as a child of parent, laid out for a screen of the given size,
// and returns the widget to grab. Each screen registers its maker from its
// own file:
//   const bool registered = ScreenMakers::add("login-form", makeLoginForm);

#include <QSize>
#include <QString>
#include <functional>
#include <map>

class QWidget;

using ScreenMaker = std::function<QWidget*(QWidget* parent, QSize screen)>;

namespace ScreenMakers {

// Registers maker under name; false when the name is taken.
bool add(const char* name, ScreenMaker maker);
// Every registered maker, by name.
const std::map<QString, ScreenMaker>& all();

// The interface language being rendered, as the settings name it
// ("english"), for screens that show it (the login page's language box).
void setLanguage(const QString& name);
QString language();

}  // namespace ScreenMakers
