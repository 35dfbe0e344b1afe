/*
 * Checks the include lines of a source tree against a fixed table of permitted module dependencies
 * and looks for dependency cycles. scanIncludes turns the tree into a sorted list of includes, and
 * the other steps work on that list alone: forbiddenIncludes passes each entry to judge, while
 * moduleGraph and componentGraph condense it into graphs that findCycle can search. Files are read
 * as plain text, line by line, so an include inside a disabled preprocessor block counts too.
 */
#include "tests/layering/ModuleLayering.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace layering {
namespace {

// module -> the modules it may include besides itself.
const std::map<std::string, std::set<std::string>>& allowedEdges()
{
    // Permissions are not inherited: video names core itself although media already may include
    // it, and plugins may include media but not core. A new module needs its own entry and a place
    // in the set of each module that may use it.
    static const std::map<std::string, std::set<std::string>> edges = {
        {"core", {}},
        {"res", {}},
        {"translations", {}},
        {"recorder", {"core"}},
        {"media", {"recorder", "core"}},
        {"video", {"media", "recorder", "core", "res"}},
        {"widgets", {"video", "media", "recorder", "core", "res"}},
        {"live", {"widgets", "video", "media", "recorder", "core", "res", "translations"}},
        {"playback", {"live", "widgets", "video", "media", "recorder", "core", "res", "translations"}},
        {"app", {"playback", "live", "widgets", "video", "media", "recorder", "core", "res", "translations"}},
        {"plugins", {"media"}},
    };
    return edges;
}

std::string firstFolder(const std::string& path)
{
    const auto slash = path.find('/');
    // A path without a folder gives an empty name, which is no key of the table and so counts as
    // no module.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::optional<std::string> moduleOfPath(const std::string& path)
{
    const std::string folder = firstFolder(path);
    if (allowedEdges().count(folder))
        return folder;
    return std::nullopt;
}

std::optional<std::string> includedPath(const std::string& line)
{
    // Anchored at the line start, so an include behind comment slashes does not match. The "re"
    // delimiter is needed because the pattern itself contains a closing parenthesis followed by a
    // quote.
    static const std::regex pattern(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::smatch match;
    if (!std::regex_search(line, match, pattern))
        return std::nullopt;
    return match[1].str();
}

Verdict judge(const std::string& from, const std::string& includeLine)
{
    const auto path = includedPath(includeLine);
    if (!path)
        return Verdict::NotAModuleInclude;
    const std::string to = firstFolder(*path);
    // Tested before the folder rules below, so a file may include from its own folder even when
    // that folder is not in the table.
    if (to == from)
        return Verdict::SameModule;
    // Tests, tools and bench sit above every module.
    if (to == "tests" || to == "tools" || to == "bench")
        return Verdict::Forbidden;
    // Has to follow the check for tests, tools and bench: they are not in the table either and
    // would otherwise pass as harmless.
    if (!allowedEdges().count(to))
        return Verdict::NotAModuleInclude;
    const auto rule = allowedEdges().find(from);
    if (rule == allowedEdges().end())
        return Verdict::Forbidden;
    // From "playback", "live/X.h" is in the set and allowed; from "live", "playback/X.h" is not
    // and is forbidden.
    return rule->second.count(to) ? Verdict::Allowed : Verdict::Forbidden;
}

std::vector<Include> scanIncludes(const std::string& root)
{
    namespace fs = std::filesystem;
    std::vector<Include> found;
    for (const auto& [module, edges] : allowedEdges()) {
        (void)edges;
        const fs::path folder = fs::path(root) / module;
        // A module without a folder is skipped, so a partial tree can be scanned; the directory
        // iterator would throw on a missing folder.
        if (!fs::is_directory(folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            // The generic form uses forward slashes on every platform, and firstFolder splits on
            // those.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string text;
            for (int number = 1; std::getline(in, text); ++number) {
                if (const auto target = includedPath(text))
                    found.push_back({file, number, *target});
            }
        }
    }
    // Directory iteration has no defined order; sorting by file and then line keeps reports the
    // same from run to run.
    std::sort(found.begin(), found.end(),
              [](const Include& a, const Include& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
    return found;
}

std::vector<std::string> forbiddenIncludes(const std::vector<Include>& includes)
{
    std::vector<std::string> out;
    for (const Include& inc : includes) {
        const auto module = moduleOfPath(inc.file);
        // judge expects a whole include line, so the bare target is wrapped into one again.
        if (module && judge(*module, "#include \"" + inc.target + "\"") == Verdict::Forbidden)
            out.push_back(inc.file + ":" + std::to_string(inc.line) + ": " + inc.target);
    }
    return out;
}

std::vector<std::string> findCycle(const std::map<std::string, std::vector<std::string>>& graph)
{
    // Unseen must stay first: looking up a new node in the map creates it with the value zero,
    // which is this mark.
    enum class Mark { Unseen, OnPath, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::vector<std::string> cycle;

    // Depth-first search; a node met again while still on the path closes a cycle.
    auto visit = [&](auto&& self, const std::string& node) -> bool {
        marks[node] = Mark::OnPath;
        path.push_back(node);
        // A node that is only ever a target has no entry of its own and is treated as having no
        // edges.
        const auto out = graph.find(node);
        if (out != graph.end()) {
            for (const std::string& next : out->second) {
                if (marks[next] == Mark::OnPath) {
                    // The path may begin with nodes that only lead to the cycle. With A, B, C on
                    // the path and an edge from C to B, the result is B, C, B.
                    const auto start = std::find(path.begin(), path.end(), next);
                    cycle.assign(start, path.end());
                    cycle.push_back(next);
                    return true;
                }
                // Nodes marked Done are passed over, since everything reachable from them has been
                // searched without finding a cycle. The lambda receives itself as an argument
                // because it cannot call itself by name.
                if (marks[next] == Mark::Unseen && self(self, next))
                    return true;
            }
        }
        path.pop_back();
        marks[node] = Mark::Done;
        return false;
    };
    // Each node serves as a start, because parts of the graph may not be connected to one another.
    for (const auto& [node, edges] : graph) {
        (void)edges;
        if (marks[node] == Mark::Unseen && visit(visit, node))
            return cycle;
    }
    return {};
}

std::map<std::string, std::vector<std::string>> moduleGraph(const std::vector<Include>& includes)
{
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& inc : includes) {
        const auto from = moduleOfPath(inc.file);
        const auto to = moduleOfPath(inc.target);
        // Includes within one module are dropped; findCycle would report such an edge as a cycle
        // of one node.
        if (from && to && *from != *to)
            edges[*from].insert(*to);
    }
    std::map<std::string, std::vector<std::string>> graph;
    for (const auto& [from, targets] : edges)
        graph[from].assign(targets.begin(), targets.end());
    return graph;
}

std::string componentOf(const std::string& path)
{
    const auto dot = path.rfind('.');
    const auto slash = path.rfind('/');
    // A dot before the last slash belongs to a folder name, not an extension, so "a.b/c" is
    // returned whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path;
    return path.substr(0, dot);
}

std::map<std::string, std::vector<std::string>> componentGraph(const std::vector<Include>& includes)
{
    // Holds both including files and targets. A file that appears in neither role is unknown to
    // the ownership search below.
    std::set<std::string> paths;
    for (const Include& inc : includes) {
        paths.insert(inc.file);
        paths.insert(inc.target);
    }
    // A header with no source of its own (a test hook, an access header)
    // belongs to the class it is named after: "X<Suffix>.h" to "X".
    const auto owner = [&paths](const std::string& path) {
        const std::string stem = componentOf(path);
        if (paths.count(stem + ".cpp"))
            return stem;
        std::string best = stem;
        for (const std::string& other : paths) {
            const std::string otherStem = componentOf(other);
            // Looks for the longest shorter stem that begins this one and has a header, so
            // "recorder/ProtocolTimersTestHook" goes to "recorder/ProtocolTimers". The slash test
            // stops "media/stream.h" from claiming files in the folder "media/stream". It is a
            // plain prefix match, so any header without a source whose name merely begins like
            // another's is merged as well.
            if (otherStem.size() < stem.size() && stem.compare(0, otherStem.size(), otherStem) == 0
                && stem.find('/', otherStem.size()) == std::string::npos && paths.count(otherStem + ".h")
                && (best == stem || otherStem.size() > best.size()))
                best = otherStem;
        }
        return best;
    };
    std::map<std::string, std::set<std::string>> edges;
    for (const Include& inc : includes) {
        const std::string from = owner(inc.file);
        const std::string to = owner(inc.target);
        // A source including its own header, or a hook including its owner, maps to one name on
        // both sides and adds no edge.
        if (from != to)
            edges[from].insert(to);
    }
    std::map<std::string, std::vector<std::string>> graph;
    for (const auto& [from, targets] : edges)
        graph[from].assign(targets.begin(), targets.end());
    return graph;
}

}  // namespace layering
