#include "core/OwnSettingsNames.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Declaration {
    std::string group;
    std::vector<std::string> names;
    OwnSettingsNames::Test test = nullptr;

    bool declares(const char* name) const
    {
        if (test != nullptr && test(name))
            return true;
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

struct Declarations {
    std::mutex mutex;
    std::vector<Declaration> list;
};

// Made on first use: the declarations are objects of other files.
Declarations& declarations()
{
    static Declarations all;
    return all;
}

void add(Declaration declaration)
{
    Declarations& all = declarations();
    std::lock_guard<std::mutex> guard(all.mutex);
    all.list.push_back(std::move(declaration));
}

}

OwnSettingsNames::OwnSettingsNames(const char* group, std::initializer_list<const char*> names)
{
    add(Declaration{group, std::vector<std::string>(names.begin(), names.end()), nullptr});
}

OwnSettingsNames::OwnSettingsNames(const char* group, Test test) { add(Declaration{group, {}, test}); }

bool isOwnSettingsGroup(const char* group)
{
    Declarations& all = declarations();
    std::lock_guard<std::mutex> guard(all.mutex);
    return std::any_of(all.list.begin(), all.list.end(),
                       [group](const Declaration& declaration) { return declaration.group == group; });
}

bool isOwnSettingsName(const char* group, const char* name)
{
    Declarations& all = declarations();
    std::lock_guard<std::mutex> guard(all.mutex);
    return std::any_of(all.list.begin(), all.list.end(), [group, name](const Declaration& declaration) {
        return declaration.group == group && declaration.declares(name);
    });
}
