#pragma once
// Test only: the settings written under names that no owner declared
// ("group/section/key", each once), which a file over its cap would lose.
#include <string>
#include <vector>

std::vector<std::string> undeclaredSettingsWritesForTest();
void clearUndeclaredSettingsWritesForTest();
