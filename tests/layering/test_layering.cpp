// The modules' include rules, checked on planted lines and on the whole tree.
#include "tests/layering/ModuleLayering.h"

#include <QtTest>

using layering::Verdict;
// Small hand-written inputs with known answers go through the layering functions first: single
// lines to the judge, a list of includes to the forbidden check, and graphs to the cycle search.
// The last slot then scans the source tree and passes that one list to the forbidden check and to
// two graphs, by module and by component, which share the cycle search. The slots share no state,
// so they can run alone. The metatype declaration lets a Verdict be stored in the test table.
Q_DECLARE_METATYPE(layering::Verdict)

namespace {

// Flattens a result list so that one comparison or failure message shows all of it; an empty list
// gives an empty string.
QString joined(const std::vector<std::string>& items, const char* separator)
{
    QStringList list;
    for (const std::string& item : items)
        list << QString::fromStdString(item);
    return list.join(QLatin1String(separator));
}

}  // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    void includeLineVerdicts_data()
    {
        // Qt matches columns to QFETCH by name and type, and the values streamed in a row must
        // follow this order.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("line");
        QTest::addColumn<Verdict>("verdict");
        const auto row = [](const char* name, const char* from, const char* line, Verdict verdict) {
            QTest::newRow(name) << from << line << verdict;
        };
        row("media reaches down to core", "media", "#include \"core/DebugLog.h\"", Verdict::Allowed);
        row("media up to video", "media", "#include \"video/QVideoWindow.h\"", Verdict::Forbidden);
        row("media up to live", "media", "#include \"live/window/MainWin.h\"", Verdict::Forbidden);
        row("core up to recorder", "core", "#include \"recorder/KeloAgent.h\"", Verdict::Forbidden);
        row("recorder up to media", "recorder", "#include \"media/stream/QBaseStream.h\"", Verdict::Forbidden);
        row("widgets up to live", "widgets", "#include \"live/login/RootWin.h\"", Verdict::Forbidden);
        row("live up to playback", "live", "#include \"playback/window/PlaybackWin.h\"", Verdict::Forbidden);
        row("playback down to live", "playback", "#include \"live/login/RootWin.h\"", Verdict::Allowed);
        row("app reaches every module", "app", "#include \"playback/export/ExportRun.h\"", Verdict::Allowed);
        row("a module into the tests", "media", "#include \"tests/media/MediaFakes.h\"", Verdict::Forbidden);
        row("video to the pictures", "video", "#include \"res/PictureResources.h\"", Verdict::Allowed);
        row("core to the pictures", "core", "#include \"res/PictureResources.h\"", Verdict::Forbidden);
        // This row and the next show that a plug-in's verdict depends on the header it includes:
        // the codec interface passes, the recorder's agent does not.
        row("plug-in to the codec interface", "plugins", "#include \"media/decode/CodecPluginInterface.h\"",
            Verdict::Allowed);
        row("plug-in to the status agent", "plugins", "#include \"recorder/KeloAgent.h\"", Verdict::Forbidden);
        row("own module", "video", "#include \"video/TileColours.h\"", Verdict::SameModule);
        // Spaces around the # are legal C++, so such a line must still be judged and not skipped.
        row("spaced directive", "media", "  #  include \"video/TileColours.h\"", Verdict::Forbidden);
        row("system header", "core", "#include <QString>", Verdict::NotAModuleInclude);
        row("folder that is no module", "core", "#include \"neaacdec.h\"", Verdict::NotAModuleInclude);
        row("commented out", "core", "// #include \"live/login/RootWin.h\"", Verdict::NotAModuleInclude);
    }
    void includeLineVerdicts()
    {
        QFETCH(QString, from);
        QFETCH(QString, line);
        QFETCH(Verdict, verdict);
        QCOMPARE(layering::judge(from.toStdString(), line.toStdString()), verdict);
    }

    void plantedUpwardIncludeIsReported()
    {
        const std::vector<layering::Include> planted = {
            {"media/stream/QBaseStream.cpp", 3, "core/DebugLog.h"},
            {"media/stream/QBaseStream.cpp", 4, "video/QVideoWindow.h"},
            {"tests/media/test_x.cpp", 1, "live/login/RootWin.h"},
        };
        const auto bad = layering::forbiddenIncludes(planted);
        // One of the three entries is expected: the first reaches down, and the third, a test
        // including live, is no offence.
        QCOMPARE(joined(bad, "\n"), QString("media/stream/QBaseStream.cpp:4: video/QVideoWindow.h"));
    }

    void cyclesAreFound_data()
    {
        QTest::addColumn<QStringList>("edges");  // "a>b"
        QTest::addColumn<bool>("cyclic");
        QTest::newRow("chain") << QStringList{"a>b", "b>c"} << false;
        // Here d is reached by two paths without a loop, so a search that took every revisited
        // node for a cycle would fail.
        QTest::newRow("diamond") << QStringList{"a>b", "a>c", "b>d", "c>d"} << false;
        QTest::newRow("two files") << QStringList{"a>b", "b>a"} << true;
        QTest::newRow("three modules") << QStringList{"a>b", "b>c", "c>a"} << true;
        // The loop b, c, d leaves out a, so a search that only looked for a way back to its start
        // would miss it.
        QTest::newRow("cycle off the first node") << QStringList{"a>b", "b>c", "c>d", "d>b"} << true;
    }
    void cyclesAreFound()
    {
        QFETCH(QStringList, edges);
        QFETCH(bool, cyclic);
        std::map<std::string, std::vector<std::string>> graph;
        for (const QString& edge : edges) {
            const QStringList ends = edge.split('>');
            // Nodes with no outgoing edge, such as c in "chain", get no key of their own, so the
            // search must cope with targets absent from the map.
            graph[ends[0].toStdString()].push_back(ends[1].toStdString());
        }
        const auto cycle = layering::findCycle(graph);
        QCOMPARE(!cycle.empty(), cyclic);
        if (cyclic) {
            QCOMPARE(cycle.front(), cycle.back());
            // The first node is repeated at the end, so the shortest loop between two nodes, a b
            // a, has three entries.
            QVERIFY(cycle.size() >= 3);
        }
    }

    void componentsJoinHeaderAndSource()
    {
        const std::vector<layering::Include> planted = {
            {"recorder/CHttpTran.cpp", 1, "recorder/CHttpTran.h"},
            {"recorder/CHttpTran.cpp", 2, "recorder/HostLookup.h"},
            {"recorder/HostLookup.cpp", 1, "recorder/CHttpTran.h"},
        };
        const auto cycle = layering::findCycle(layering::componentGraph(planted));
        QCOMPARE(joined(cycle, " -> "), QString("recorder/CHttpTran -> recorder/HostLookup -> recorder/CHttpTran"));

        // A test hook implemented by its class is part of that class.
        const std::vector<layering::Include> hook = {
            {"recorder/ProtocolTimers.cpp", 1, "recorder/ProtocolTimers.h"},
            {"recorder/ProtocolTimers.cpp", 2, "recorder/ProtocolTimersTestHook.h"},
            {"recorder/ProtocolTimersTestHook.h", 1, "recorder/ProtocolTimers.h"},
            {"recorder/KeloAgent.cpp", 1, "recorder/ProtocolTimersTestHook.h"},
        };
        // Kept apart, the hook and its class would include each other and form a cycle.
        QVERIFY(layering::findCycle(layering::componentGraph(hook)).empty());
        // An include of the hook counts as an edge to the class.
        QCOMPARE(layering::componentGraph(hook).at("recorder/KeloAgent"),
                 std::vector<std::string>{"recorder/ProtocolTimers"});
    }

    void treeKeepsTheLayers()
    {
        const auto includes = layering::scanIncludes(POMIX_SOURCE_DIR);
        // A scan that found nothing would let every check below pass.
        QVERIFY2(includes.size() > 500, "the scan found the modules' includes");
        const auto bad = layering::forbiddenIncludes(includes);
        QVERIFY2(bad.empty(), qPrintable("includes against the layers:\n" + joined(bad, "\n")));
        const auto moduleCycle = layering::findCycle(layering::moduleGraph(includes));
        QVERIFY2(moduleCycle.empty(), qPrintable("module cycle: " + joined(moduleCycle, " -> ")));
        // A loop between files of one module needs this finer graph, like the two recorder
        // components above.
        const auto fileCycle = layering::findCycle(layering::componentGraph(includes));
        QVERIFY2(fileCycle.empty(), qPrintable("file cycle: " + joined(fileCycle, " -> ")));
    }
};

QTEST_APPLESS_MAIN(TestLayering)
#include "test_layering.moc"
