// A login with a settings file grown past its size limit: the file the
// program wrote with a 20 MiB element added, or with 200 000 small keys
// before or after the program's own. The page and the session read it
// without holding the GUI thread, the login and layout choices in it are
// used, and the next save writes it afresh with them alone.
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
// Small keys of no use to the program, 90 bytes each: together past the cap.
constexpr int kSmallKeys = 200000;
constexpr int kSettingsCapBytes = 16 * 1024 * 1024;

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

QByteArray smallKeys(int count)
{
    QByteArray keys;
    keys.reserve(count * 90);
    const QByteArray value(60, 'j');
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "junk_" + QByteArray::number(i).rightJustified(6, '0');
        keys += "  <" + name + ">" + value + "</" + name + ">\n";
    }
    return keys;
}

void typeLogin(const Ui_FramePwdInputKb& ui, int port)
{
    ui.lineEdit_Ip->setText("127.0.0.1");
    ui.lineEdit_Port->setText(QString::number(port));
    ui.textEdit->clear();
    ui.textEdit->insertPlainText(kUser);
    ui.lineEdit_Pwd->setText(kPassword);
}

bool startRecorder(recsim::RecorderSim& sim)
{
    if (!sim.start(0))
        return false;
    sim.setCredentials(kUser, kPassword);
    sim.setChannelCount(4);
    return true;
}

// A first login, typed, and the layout chosen in it: the good file the
// tests then add to.
bool firstLoginWithChosenLayout(LoginPageFixture& fixture, int port)
{
    typeLogin(fixture.page->form(), port);
    if (!fixture.login() || mainWin == nullptr)
        return false;
    const QByteArray file = xmlcfg_settings_file();
    if (!xmlcfg_set_int(file.constData(), kChosenLayout, "monitor_setting", "video_window_layout"))
        return false;
    finishSettingsSaves();
    return true;
}

// What the saved file lacks of the login and the layout, as a reader that
// starts afresh finds them; empty when it holds them all.
QString missingChoices(const QByteArray& saved, int port)
{
    const QMap<QString, QString> keys = monitorKeys(saved);
    if (keys.contains("error"))
        return keys.value("error");
    const QMap<QString, QString> expected{{"ip_address", "127.0.0.1"},
                                          {"port", QString::number(port)},
                                          {"username", kUser},
                                          {"video_window_layout", QString::number(kChosenLayout)}};
    QStringList missing;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (keys.value(it.key()) != it.value())
            missing << it.key() + "=" + keys.value(it.key());
    }
    if (keys.value("password").isEmpty())
        missing << "password";
    return missing.join(", ");
}

// Logs in from what the page shows: what went wrong, empty when the login
// built the session with the chosen layout, showed no message and held
// the GUI thread no longer than a loaded machine's bound.
QString loginFault(LoginPageFixture& fixture)
{
    GuiThreadGapProbe probe;
    probe.start();
    const bool ended = fixture.login();
    probe.stop();
    if (!ended)
        return "the login did not end";
    if (probe.longestGapMs() >= kLoadedGuiGapMs)
        return QString("the GUI thread was held %1 ms").arg(probe.longestGapMs());
    if (!fixture.answerer->messages.isEmpty())
        return "message: " + fixture.answerer->messages.join(", ");
    if (mainWin == nullptr || !mainWin->isVisible())
        return "no session";
    if (mainWin->monitorSetting.nVideoWinLayout != kChosenLayout)
        return QString("layout %1").arg(mainWin->monitorSetting.nVideoWinLayout);
    return {};
}

// The page shown afresh, as at a start of the program: it fills its fields
// from the settings file alone.
void showAfresh(LoginPageFixture& fixture)
{
    const Ui_FramePwdInputKb& ui = fixture.page->form();
    fixture.page->hide();
    ui.lineEdit_Ip->clear();
    ui.lineEdit_Port->clear();
    ui.textEdit->clear();
    ui.lineEdit_Pwd->clear();
    fixture.page->show();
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
        QVERIFY(startRecorder(sim));
        LoginPageFixture fixture;
        const Ui_FramePwdInputKb& ui = fixture.page->form();
        QVERIFY(firstLoginWithChosenLayout(fixture, sim.port()));
        const QByteArray file = xmlcfg_settings_file();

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

        const QString fault = loginFault(fixture);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QByteArray parsedOnce = "settings file " + file + " is larger than 16777216 bytes";
        QCOMPARE(fixture.log->count(parsedOnce), 1);

        finishSettingsSaves();
        const QByteArray saved = fixture.tree.readFile("Config/pomix.xml");
        QVERIFY(saved.size() < 1024 * 1024);
        const QString missing = missingChoices(saved, sim.port());
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(!saved.contains("<notes>"));
    }

    // A file past the cap made of many small keys of no use to the program,
    // before or after its own keys. The login it holds is read, a login
    // neither waits on the file nor is refused its saves, and the file saved
    // then is within the cap with the login fields, the remembered password
    // and the layout, the small keys left out and counted in the log. The
    // next start logs in from what the file remembered, without typing.
    void manySmallKeysAreLeftOutAndTheOwnKeysKept_data()
    {
        QTest::addColumn<bool>("junkFirst");
        QTest::newRow("small keys before the program's") << true;
        QTest::newRow("small keys after the program's") << false;
    }
    void manySmallKeysAreLeftOutAndTheOwnKeysKept()
    {
        QFETCH(bool, junkFirst);
        recsim::RecorderSim sim;
        QVERIFY(startRecorder(sim));
        LoginPageFixture fixture;
        const Ui_FramePwdInputKb& ui = fixture.page->form();
        QVERIFY(firstLoginWithChosenLayout(fixture, sim.port()));

        QByteArray junked = fixture.tree.readFile("Config/pomix.xml");
        const int at = junkFirst ? junked.indexOf("<monitor_setting>") + int(strlen("<monitor_setting>\n"))
                                 : junked.lastIndexOf("</monitor_setting>");
        QVERIFY(at > 0);
        junked.insert(at, smallKeys(kSmallKeys));
        QVERIFY(junked.size() > kSettingsCapBytes);
        QVERIFY(fixture.tree.writeFile("Config/pomix.xml", junked));

        showAfresh(fixture);
        QCOMPARE(ui.lineEdit_Ip->text(), QString("127.0.0.1"));
        typeLogin(ui, sim.port());
        const QString fault = loginFault(fixture);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(fixture.log->count(QByteArray::number(kSmallKeys) + " other elements are left out"), 1);

        finishSettingsSaves();
        const QByteArray saved = fixture.tree.readFile("Config/pomix.xml");
        QVERIFY2(saved.size() < 64 * 1024, QByteArray::number(saved.size()));
        const QString missing = missingChoices(saved, sim.port());
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(!saved.contains("junk_"));
        QCOMPARE(fixture.log->count("would not fit"), 0);

        showAfresh(fixture);
        QCOMPARE(ui.lineEdit_Ip->text(), QString("127.0.0.1"));
        QCOMPARE(ui.lineEdit_Port->text(), QString::number(sim.port()));
        QCOMPARE(ui.textEdit->toPlainText(), QString(kUser));
        QCOMPARE(ui.lineEdit_Pwd->text(), QString(kPassword));
        const QString nextFault = loginFault(fixture);
        QVERIFY2(nextFault.isEmpty(), qPrintable(nextFault));
    }
};

QTEST_MAIN(TestLoginLargeSettings)
#include "test_login_large_settings.moc"
