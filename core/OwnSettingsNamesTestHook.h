#pragma once
// Test only: the settings written under names that no owner declared
// ("group/section/key", each once), which a file over its cap would lose;
// every name written; and the clearing of both.
#include <string>
#include <vector>

std::vector<std::string> undeclaredSettingsWritesForTest();
std::vector<std::string> notedSettingsWritesForTest();
void clearUndeclaredSettingsWritesForTest();
