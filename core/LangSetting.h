#pragma once
// The interface language: a lower-case language name kept in the settings
// file under monitor_setting/language selects a compiled translation from
// the program's resources (":/translations/tr_<name>.qm"), a QLocale for
// date and number texts, and the code page of recorder texts.
// GUI thread only; the translator is made on first use, so after the
// application object exists.

#include <QLocale>

// Reads monitor_setting/language (empty: "english", written back) and,
// when it differs from the language in force (ignoring case), loads its
// translation and makes it the language in force. Always true.
bool LoadLangSetting();

// Replaces the installed translation with the one of name; does not change
// the language in force. A name that is not made of letters builds no
// resource path; it and a name without a translation log "Loading Fails"
// and leave an empty translation installed.
void ChangeLanguage(const char* name);

// A new char[32] holding the language in force; the caller deletes it
// with delete[].
char* getLangText();

// Code page of recorder texts for the language in force: 1 taiwan (Big5),
// 2 japan (Shift-JIS), 3 korea (EUC-KR), 4 china (GBK), 0 any other.
// Unlike the rest of this header it may be called from any thread.
int getIntByLanguageName();

// Language and country of the language in force; English/United States
// for a name that is not one of the 20.
QLocale getLocaleByLanguageName();

// Fills g_qstrLangList with the 20 list names ("Cestina" ... "Japan");
// the settings value of each is its lower-case form.
void fillLanguageList();
