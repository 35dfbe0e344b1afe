// The live view's options when the settings file cannot be written or read
// back: the values chosen in one OK of the options dialog stay in force for
// the session, whatever the file holds.
#include "LiveWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using livewindow::LiveWindowFixture;

class TestLiveOptionsUnsaved : public QObject {
    Q_OBJECT
private slots:
    // The options dialog's OK sets the highlight, then the channel filter;
    // the filter's change must not read the options back from a file that
    // did not take the highlight.
    void filterChangeKeepsOptionsSetBeforeIt()
    {
        LiveWindowFixture f(4, true, 1);
        QVERIFY(f.login());
        MainWin* w = f.window;
        const bool highlight = !w->monitorSetting.bEventHighlight;
        const bool noPermission = !w->monitorSetting.bDisplayNoPermission;
        // The file becomes a folder: no write reaches it, nothing is read.
        const QString file = QString::fromLocal8Bit(xmlcfg_settings_file());
        const QString kept = file + QStringLiteral(".kept");
        QVERIFY(QFile::rename(file, kept));
        QVERIFY(QDir().mkdir(file));
        w->setEventHighlightEnabled(highlight);
        w->setDisplayEnabled(noPermission, w->monitorSetting.bDisplayNoCofiguration, true);
        const bool highlightKept = w->monitorSetting.bEventHighlight == highlight;
        const bool filterKept = w->monitorSetting.bDisplayNoPermission == noPermission;
        QVERIFY(QDir().rmdir(file));
        QVERIFY(QFile::rename(kept, file));
        QVERIFY(highlightKept);
        QVERIFY(filterKept);
    }
};

QTEST_MAIN(TestLiveOptionsUnsaved)
#include "test_live_options_unsaved.moc"
