#pragma once
// The compiled interface translations in the program's resources
// (:/translations/tr_<language>.qm and :/translations/langlist/tr_lang.qm).

// True when the translations are linked into this program.
bool translationResourcesPresent();
