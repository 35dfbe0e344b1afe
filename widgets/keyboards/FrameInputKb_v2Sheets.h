#pragma once
#include <QString>

// Style sheets the full on-screen keyboard switches at run time: the
// character keys; the Shift key off and on; the symbol key off and on.
extern const QString g_btn_general;
extern const QString g_btn_upper_disable;
extern const QString g_btn_upper_enable;
extern const QString g_btn_symbol_disable;
extern const QString g_btn_symbol_enable;
