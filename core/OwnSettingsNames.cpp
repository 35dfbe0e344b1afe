/*
 * Keeps two process-wide tables, each behind its own mutex: the names that owners declare through
 * the OwnSettingsNames constructors, and the distinct paths that have been written.
 * noteSettingsWrite checks the parts of a path against the first table, then files the path in the
 * second. The verdict is fixed at that moment: a declaration added later does not take a path off
 * the undeclared list, only the clearing does.
 */
#include "core/OwnSettingsNames.h"
#include "core/OwnSettingsNamesTestHook.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace {

struct Declaration {
    std::string group;
    std::vector<std::string> names;
    OwnSettingsNames::Test test = nullptr;

    // Either way of declaring is enough. A declaration made from a list has a null test, and one
    // made from a test has an empty list.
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

// The names written ("group/section/key", each once): every one, and those
// that no owner declared.
struct NotedWrites {
    std::mutex mutex;
    std::vector<std::string> names;
    std::vector<std::string> undeclared;
};

NotedWrites& notedWrites()
{
    static NotedWrites writes;
    return writes;
}

void addOnce(std::vector<std::string>& names, const std::string& name)
{
    // A linear search rather than a set, so the names stay in the order they were first written.
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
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
    // Several declarations may share a group, so the search goes on past one that lacks the name.
    // An owner's test runs here with the mutex held: it must not call these lookups or declare
    // names, as std::mutex is not recursive. Neither argument may be null.
    return std::any_of(all.list.begin(), all.list.end(), [group, name](const Declaration& declaration) {
        return declaration.group == group && declaration.declares(name);
    });
}

void noteSettingsWrite(const char* group, const char* section, const char* key)
{
    if (group == nullptr || key == nullptr)
        return;
    // With group "view", section "pos" and key "x", both "x" and "pos" must be declared under
    // "view", and the path noted is "view/pos/x"; without a section it is "view/x". The lookups
    // release their mutex before the one for the writes is taken, so the two are never held
    // together here.
    const bool declared = isOwnSettingsName(group, key) && (section == nullptr || isOwnSettingsName(group, section));
    const std::string name = std::string(group) + "/" + (section != nullptr ? std::string(section) + "/" : "") + key;
    NotedWrites& writes = notedWrites();
    std::lock_guard<std::mutex> guard(writes.mutex);
    addOnce(writes.names, name);
    if (!declared)
        addOnce(writes.undeclared, name);
}

std::vector<std::string> undeclaredSettingsWritesForTest()
{
    NotedWrites& writes = notedWrites();
    std::lock_guard<std::mutex> guard(writes.mutex);
    // The copy is made before the guard unlocks, so the caller's list is unaffected by later
    // writes.
    return writes.undeclared;
}

std::vector<std::string> notedSettingsWritesForTest()
{
    NotedWrites& writes = notedWrites();
    std::lock_guard<std::mutex> guard(writes.mutex);
    return writes.names;
}

void clearUndeclaredSettingsWritesForTest()
{
    NotedWrites& writes = notedWrites();
    std::lock_guard<std::mutex> guard(writes.mutex);
    writes.names.clear();
    writes.undeclared.clear();
}
