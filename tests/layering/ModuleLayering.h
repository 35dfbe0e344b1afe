#pragma once
// Which module may include which. The program's modules form layers:
//   core -> recorder -> media -> video -> widgets -> live -> playback -> app
// (res and translations are resource modules beside core). A module includes
// only itself and the modules below it; playback may include live, live
// never includes playback. Plug-ins see only the media module's codec
// interface.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace layering {

enum class Verdict {
    NotAModuleInclude,  // a system header, or a folder that is no module
    SameModule,
    Allowed,
    Forbidden,  // goes up the layers or sideways
};

// The module a repository path belongs to ("media/stream/QBaseStream.cpp" ->
// "media"), or nothing for files outside the modules (tests, tools, bench).
std::optional<std::string> moduleOfPath(const std::string& path);

// The repository path an include line names ("#include \"core/X.h\"" ->
// "core/X.h"), or nothing for an angle-bracket include or another line.
std::optional<std::string> includedPath(const std::string& line);

// The verdict on one line of a file in module `from`.
Verdict judge(const std::string& from, const std::string& includeLine);

struct Include {
    std::string file;  // repository path of the including file
    int line = 0;
    std::string target;  // repository path named by the include
};

// Every quoted include of the modules' .h and .cpp files under `root`.
std::vector<Include> scanIncludes(const std::string& root);

// The offending includes of a scan, as "file:line: include" texts.
std::vector<std::string> forbiddenIncludes(const std::vector<Include>& includes);

// A cycle in a directed graph, as the nodes along it (first == last), or an
// empty list when there is none.
std::vector<std::string> findCycle(const std::map<std::string, std::vector<std::string>>& graph);

// The graph of modules (module -> modules it includes) that a scan shows.
std::map<std::string, std::vector<std::string>> moduleGraph(const std::vector<Include>& includes);

// A component is a header with its source files ("recorder/CHttpTran" for
// CHttpTran.h and CHttpTran.cpp). The graph of components (component ->
// components its files include), without a component's own includes. A
// header with no source of its own belongs to the class it is named after
// ("recorder/ProtocolTimersTestHook.h" to "recorder/ProtocolTimers").
std::string componentOf(const std::string& path);
std::map<std::string, std::vector<std::string>> componentGraph(const std::vector<Include>& includes);

}  // namespace layering
