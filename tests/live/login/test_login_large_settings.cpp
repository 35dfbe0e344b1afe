// A login with a settings file grown past its size limit: the file the
// program wrote with a 20 MiB element added. The page and the session read
// it without holding the GUI thread, the login and layout choices in it
// are used, and the next save writes it afresh with them.
#include "RecorderSim.h"
#include "core/GuiThreadGapProbe.h"
#include "core/SettingsFileSaves.h"
#include "core/XmlConfig.h"
#include "live/window/MainWin.h"
#include "tests/live/login/LoginPageFixture.h"
#include "tests/support/TimerBounds.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"

#include <QXmlStreamReader>
#include <QtTest>

namespace {

const char kUser[] = "admin";
const char kPassword[] = "S3cret-pw";
// The four-tile layout, a choice the user made in an earlier session.
constexpr int kChosenLayout = 1;
constexpr int kAddedElementBytes = 20 * 1024 * 1024;

// The text of every element directly under monitor_setting, read by Qt's
// own XML reader (a reader that starts afresh).
QMap<QString, QString> monitorKeys(const QByteArray& xml)
{
    QMap<QString, QString> keys;
    QXmlStreamReader reader(xml);
    int depth = 0;
    QString key;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && ++depth == 2)
            key = reader.name().toString();
        else if (reader.isCharacters() && depth == 2)
            keys[key] += reader.text();
        else if (reader.isEndElement())
            --depth;
    }
    if (reader.hasError())
        keys["error"] = reader.errorString();
    return keys;
}

}  // namespace

class TestLoginLargeSettings : public QObject {
    Q_OBJECT

private slots:
    // A first login writes the good file (remembered login, layout
    // sections) and the user chooses a layout; a 20 MiB element is added.
    // Shown again (as after a logout) and logged in from what it remembered:
    // the showing, which reads the file first, holds the GUI thread for less
    // than the loaded machine's bound, and the file is parsed that once, so
    // no later step waits on it. The file saved afterwards is within the limit
    // and holds the choices, as a reader that starts afresh finds them.
    void outsizedFileNeitherHoldsTheLoginNorLosesTheChoices()
    {
        recsim::RecorderSim sim;
        QVERIFY(sim.start(0));
        sim.setCredentials(kUser, kPassword);
        sim.setChannelCount(4);
        LoginPageFixture fixture;
        const Ui_FramePwdInputKb& ui = fixture.page->form();
        ui.lineEdit_Ip->setText("127.0.0.1");
        ui.lineEdit_Port->setText(QString::number(sim.port()));
        ui.textEdit->clear();
        ui.textEdit->insertPlainText(kUser);
        ui.lineEdit_Pwd->setText(kPassword);
        QVERIFY(fixture.login());
        QVERIFY(mainWin != nullptr);
        const QByteArray file = xmlcfg_settings_file();
        QVERIFY(xmlcfg_set_int(file.constData(), kChosenLayout, "monitor_setting", "video_window_layout"));
        finishSettingsSaves();

        const QByteArray good = fixture.tree.readFile("Config/pomix.xml");
        const int end = good.lastIndexOf("</monitor_setting>");
        QVERIFY(end > 0);
        QVERIFY(fixture.tree.writeFile("Config/pomix.xml",
                                       good.left(end) + "<notes>" + QByteArray(kAddedElementBytes, 'n') + "</notes>\n"
                                           + good.mid(end)));

        GuiThreadGapProbe probe;
        probe.start();
        fixture.page->show();
        probe.stop();
        QVERIFY2(probe.longestGapMs() < kLoadedGuiGapMs, QByteArray::number(probe.longestGapMs()));
        QCOMPARE(ui.lineEdit_Ip->text(), QString("127.0.0.1"));
        QCOMPARE(ui.lineEdit_Pwd->text(), QString(kPassword));

        probe.start();
        QVERIFY(fixture.login());
        probe.stop();
        QVERIFY2(probe.longestGapMs() < kLoadedGuiGapMs, QByteArray::number(probe.longestGapMs()));
        QVERIFY(fixture.answerer->messages.isEmpty());
        QVERIFY(mainWin != nullptr && mainWin->isVisible());
        QCOMPARE(mainWin->monitorSetting.nVideoWinLayout, kChosenLayout);
        const QByteArray parsedOnce = "settings file " + file + " is larger than 16777216 bytes";
        QCOMPARE(fixture.log->count(parsedOnce), 1);

        finishSettingsSaves();
        const QByteArray saved = fixture.tree.readFile("Config/pomix.xml");
        QVERIFY(saved.size() < 1024 * 1024);
        const QMap<QString, QString> keys = monitorKeys(saved);
        QVERIFY2(!keys.contains("error"), qPrintable(keys.value("error")));
        QCOMPARE(keys.value("ip_address"), QString("127.0.0.1"));
        QCOMPARE(keys.value("port"), QString::number(sim.port()));
        QCOMPARE(keys.value("username"), QString(kUser));
        QVERIFY(!keys.value("password").isEmpty());
        QCOMPARE(keys.value("video_window_layout"), QString::number(kChosenLayout));
        QVERIFY(!keys.contains("notes"));
    }
};

QTEST_MAIN(TestLoginLargeSettings)
#include "test_login_large_settings.moc"
