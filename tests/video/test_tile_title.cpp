// The tile's title bar (icons, live, playback and debug titles, the event
// highlight an alarm starts), the status texts over the video area with
// their backgrounds and font fitting, and the frame-rate figure.

#include "TileFixture.h"
#include "TileTestStreams.h"

#include "core/SessionGlobals.h"
#include "tests/support/CodePageNames.h"
#include "tests/support/TestAppTree.h"
#include "video/EventHighlightHost.h"
#include "video/StatusFontFit.h"
#include "video/TileFrameRate.h"
#include "video/TileScalingTestHook.h"
#include "video/TileTitleText.h"
#include "video/TitleBarIcons.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <tuple>

using namespace TileFixture;

namespace {
// The selected bar and the status texts share one colour, so pixel counts for a status text must
// stay in the video area from row 29 down, clear of the bar.
const QColor SelectedBar = SelectedColour;
const QColor OtherBar = OtherColour;
const QColor StatusText = SelectedColour;

// Both ends of the row range are included. The match is exact, so a glyph's blended edge pixels do
// not count, and callers need a column crossed by a solid stroke.
bool columnHas(const QImage& image, int x, int top, int bottom, QColor colour)
{
    for (int y = top; y <= bottom; ++y)
        if (image.pixelColor(x, y) == colour)
            return true;
    return false;
}

// QRect::bottom() and right() are the last row and column inside the rectangle, hence the <= in
// both loops. QRect(4, 4, 472, 25) therefore gives at most 472 * 25 = 11800, the figure a bar of
// one plain colour must reach.
int countOf(const QImage& image, const QRect& rect, QColor colour)
{
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Stands in for the host that an alarm icon notifies. The option can be switched between draws,
// and the running call count shows whether a draw asked for the highlight.
class FakeHighlightHost : public EventHighlightHost {
public:
    bool isEventHighlightOptionOn() const override { return option; }
    void displayHighlightChannel() override { ++calls; }
    bool option = true;
    int calls = 0;
};

// A shown tile together with the widget it is built on. The widget must stay declared first:
// members are built in that order, so widget.get() is valid for the tile, and destroyed in
// reverse, so the tile goes before its widget.
struct Tile {
    // With the default size and a 4-pixel frame, the bar covers rows 4 to 28 and the video area is
    // 480 - 8 = 472 wide and 440 - 29 - 4 = 407 high, starting at (4, 29). The literal rectangles
    // below rest on these numbers, so a new default would break them.
    explicit Tile(int mode, int width = 480, int height = 440) : widget(owner()), tile(widget.get(), mode)
    {
        tile.init();
        tile.setGeometry(0, 0, width, height);
        tile.show();
    }
    std::unique_ptr<QWidget> widget;
    QVideoWindow tile;
};
}

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table for the slot of the same name without the suffix, which then runs
// once per row with fresh tiles and streams. The two names must be changed together.
class TestTileTitle : public QObject {
    Q_OBJECT
private slots:
    void iconsOfSelectedLiveTile_data();
    void iconsOfSelectedLiveTile();
    void unselectedBarUsesOutPictures();
    void everyIconPictureLoads();
    void alarmIconStartsHighlight();
    void bareBarWithoutStreamOrDetails();
    void playbackTitleTexts_data();
    void playbackTitleTexts();
    void playbackTitleIsDrawnPerFrame();
    void eachPlaybackPictureHasItsOwnTitle();
    void playbackTitleReadsTheLanguagesCodePage();
    void playbackTitleShowsWholeCharacters();
    void debugTitleText();
    void codecNames();
    void liveStatusTexts_data();
    void liveStatusTexts();
    void connectedLiveTileRedrawsItsPicture();
    void playbackStatusTexts_data();
    void playbackStatusTexts();
    void statusFontFitting();
    void frameRateFigure();
};

// The icons are stored as int because the columns are declared int; the test converts them back
// with TitleIcon(). The stream is otherwise the same for each row, so a different icon can come
// only from the rights.
void TestTileTitle::iconsOfSelectedLiveTile_data()
{
    QTest::addColumn<int>("rights");
    QTest::addColumn<int>("ptzIcon");
    QTest::addColumn<int>("audioIcon");
    QTest::newRow("no PTZ right") << int(LiveTileStream::LiveViewRight | LiveTileStream::AudioRight)
                                  << int(TitleIcon::PtzNoRight) << int(TitleIcon::Audio);
    QTest::newRow("all rights") << int(LiveTileStream::LiveViewRight | LiveTileStream::AudioRight
                                       | LiveTileStream::PtzRight)
                                << int(TitleIcon::Ptz) << int(TitleIcon::Audio);
    QTest::newRow("live view only") << int(LiveTileStream::LiveViewRight) << int(TitleIcon::PtzNoRight)
                                    << int(TitleIcon::AudioNoRight);
}

void TestTileTitle::iconsOfSelectedLiveTile()
{
    QFETCH(int, rights);
    QFETCH(int, ptzIcon);
    QFETCH(int, audioIcon);
    Tile t(QVideoWindow::LiveMode);
    TestLiveStream stream;
    stream.listAndConnect();
    stream.rights = rights;
    // A PTZ capability and audio are present in each row, so both icons have a place in the bar
    // and the rights merely choose between the normal picture and the no-right one.
    stream.ptzCapability = 0x3;
    stream.audio = true;
    stream.recording = true;
    // The name has to be longer than the space left of the icons, or the check for white pixels
    // right up to column 414 would find nothing.
    stream.setName("A channel with a rather long name that runs on and on under the icons");
    t.tile.setStream(&stream);
    t.tile.setSelected(true, true);
    const QImage c = t.tile.canvasCopy();

    // The bar's opposite corners: 4 + 472 - 1 = 475 and 4 + 25 - 1 = 28.
    QCOMPARE(c.pixelColor(4, 4), SelectedBar);
    QCOMPARE(c.pixelColor(475, 28), SelectedBar);
    QCOMPARE(c.pixelColor(3, 4), QColor(229, 145, 72));  // the selection frame, not the bar
    // Icons are packed leftwards from the bar's right edge at 476: 476 - 18 = 458 for PTZ, 458 -
    // 18 = 440 for audio, and 440 - 26 = 414 for the wider recording icon.
    QCOMPARE(c.copy(458, 6, 18, 19), iconOnBar(TitleIcon(ptzIcon), true));
    QCOMPARE(c.copy(440, 6, 18, 19), iconOnBar(TitleIcon(audioIcon), true));
    QCOMPARE(c.copy(414, 6, 26, 19), iconOnBar(TitleIcon::Recording, true));
    // The name: from column 6, cut before the icons at column 414.
    QVERIFY(columnHas(c, 6, 3, 27, White) || columnHas(c, 7, 3, 27, White));
    // Columns 380 to 413, the last ones before the icons: white here shows that the long name is
    // cut at the icons and not earlier.
    QVERIFY(countOf(c, QRect(380, 3, 34, 25), White) > 0);
    // Columns 4 and 5 are the margin before the text and must stay free of it.
    QCOMPARE(countOf(c, QRect(4, 4, 2, 25), White), 0);
}

void TestTileTitle::unselectedBarUsesOutPictures()
{
    Tile t(QVideoWindow::LiveMode);
    TestLiveStream stream;
    stream.listAndConnect();
    stream.enableDigitalZoom(true);
    stream.manualRecording = true;
    stream.input3 = true;
    stream.setName("Yard");
    t.tile.setStream(&stream);
    t.tile.setSelected(false, true);
    const QImage c = t.tile.canvasCopy();
    QCOMPARE(c.pixelColor(4, 4), OtherBar);
    // The same packing with another set of icons: 476 - 18 = 458, then 458 - 26 = 432, then 432 -
    // 18 = 414.
    QCOMPARE(c.copy(458, 6, 18, 19), iconOnBar(TitleIcon::Magnifier, false));
    QCOMPARE(c.copy(432, 6, 26, 19), iconOnBar(TitleIcon::ManualRecording, false));
    QCOMPARE(c.copy(414, 6, 18, 19), iconOnBar(TitleIcon::AlarmInput3, false));
    // An unselected tile writes its name in grey. The range ends at column 105, far from the
    // icons, so white pixels in their pictures cannot upset the count of zero below.
    QVERIFY(countOf(c, QRect(6, 3, 100, 25), QColor(192, 192, 192)) > 0);
    QCOMPARE(countOf(c, QRect(6, 3, 100, 25), White), 0);
}

void TestTileTitle::everyIconPictureLoads()
{
    // Relies on the icon values running from 0 without gaps, with Count last; a new icon is then
    // covered without a change here, provided its width fits the rule below.
    for (int i = 0; i < int(TitleIcon::Count); ++i) {
        for (bool selected : {true, false}) {
            const QImage& image = titleIconImage(TitleIcon(i), selected);
            QVERIFY2(!image.isNull(), titleIconResource(TitleIcon(i), selected));
            QCOMPARE(image.height(), 19);
            // The bar positions checked above depend on these widths: 26 for the three recording
            // icons, 18 for the rest.
            const bool wide = TitleIcon(i) == TitleIcon::ManualRecording || TitleIcon(i) == TitleIcon::Recording
                || TitleIcon(i) == TitleIcon::AlarmRecording;
            QCOMPARE(image.width(), wide ? 26 : 18);
        }
    }
    // Sizes alone would not reveal two pictures of equal size being swapped, so one name from each
    // set is pinned literally.
    QCOMPARE(QByteArray(titleIconResource(TitleIcon::PtzNoRight, true)), QByteArray(":/res/res/INPTZ_D.png"));
    QCOMPARE(QByteArray(titleIconResource(TitleIcon::Motion, false)), QByteArray(":/res/res/OutMAlarmRecording.png"));
}

// The host's count adds up over three draws. Plain recording leaves it at 0, motion with the
// option off leaves it at 0 and the stream's highlight flag unset, and motion with the option on
// raises it to 1 and sets the flag.
void TestTileTitle::alarmIconStartsHighlight()
{
    Tile t(QVideoWindow::LiveMode);
    FakeHighlightHost host;
    t.tile.setEventHighlightHost(&host);
    TestLiveStream stream;
    stream.listAndConnect();
    stream.recording = true;  // not an alarm
    t.tile.setStream(&stream);
    t.tile.drawTitleBar(0, nullptr, -1);
    QCOMPARE(host.calls, 0);
    stream.motion = true;
    host.option = false;
    t.tile.drawTitleBar(0, nullptr, -1);
    QCOMPARE(host.calls, 0);
    QVERIFY(!stream.highlight);
    host.option = true;
    t.tile.drawTitleBar(0, nullptr, -1);
    QCOMPARE(host.calls, 1);
    QVERIFY(stream.highlight);
}

void TestTileTitle::bareBarWithoutStreamOrDetails()
{
    Tile t(QVideoWindow::LiveMode);
    t.tile.setSelected(true, true);
    QImage c = t.tile.canvasCopy();
    // Each of the 11800 bar pixels has the plain colour, so neither text nor an icon was drawn.
    QCOMPARE(countOf(c, QRect(4, 4, 472, 25), SelectedBar), 472 * 25);

    TestLiveStream stream;
    stream.listed = true;
    stream.setName("Hall");
    // The name and the PTZ capability would give the bar something to show, so its bareness
    // afterwards comes from the missing live-view right.
    stream.ptzCapability = 1;
    stream.setStatus(QBaseStream::Connected);
    stream.rights = LiveTileStream::PtzRight;  // no live-view right: "No Permission", a bare bar
    t.tile.setStream(&stream);
    t.tile.updateVideoStatus(false);
    QVERIFY(!t.tile.hasTitleDetails());
    c = t.tile.canvasCopy();
    QCOMPARE(countOf(c, QRect(4, 4, 472, 25), SelectedBar), 472 * 25);
}

// The factor doubles with each level, 2, 4, 8, 16, and stays at 16 for level 5. The sign comes
// from the direction flag, not from the level. Levels 0 and -1 give no speed text, even when the
// direction is backward.
void TestTileTitle::playbackTitleTexts_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<QString>("speed");
    QTest::newRow("0") << 0 << false << "";
    QTest::newRow("-1") << -1 << true << "";
    QTest::newRow("1+") << 1 << false << "(+2X)";
    QTest::newRow("2-") << 2 << true << "(-4X)";
    QTest::newRow("3+") << 3 << false << "(+8X)";
    QTest::newRow("4-") << 4 << true << "(-16X)";
    QTest::newRow("5+") << 5 << false << "(+16X)";
}

void TestTileTitle::playbackTitleTexts()
{
    QFETCH(int, level);
    QFETCH(bool, backward);
    QFETCH(QString, speed);
    QCOMPARE(TileTitleText::speedText(level, backward), speed);
    // The 999 milliseconds must be dropped and not rounded up to 00:00:01. When the speed text is
    // empty, the space after the time remains, so the expected string ends in a blank.
    const long long stamp = 1262304000000LL + 999;  // 1 January 2010 00:00:00.999 UTC
    QCOMPARE(TileTitleText::playbackTitle("Gate", stamp, level, backward),
             QStringLiteral("Gate 01/01/2010 00:00:00 ") + speed);
}

void TestTileTitle::playbackTitleIsDrawnPerFrame()
{
    // A stamp of zero or below gives no date at all instead of one around 1970.
    QCOMPARE(TileTitleText::frameDateTime(0), QString());
    QCOMPARE(TileTitleText::frameDateTime(-1000), QString());
    QCOMPARE(TileTitleText::frameDateTime(1700000000000LL), QStringLiteral("11/14/2023 22:13:20"));
    // A null name counts as an empty one. The separators on both sides of the missing date stay,
    // which leaves two spaces.
    QCOMPARE(TileTitleText::playbackTitle(nullptr, 0, 0, false), QStringLiteral("  "));
    // The frame's name field may lack its terminator: 24 bytes at most.
    char name[32];
    // All 32 bytes are filled without a terminator, so a reader that went past the 24-byte field
    // would add visible extra letters.
    std::memset(name, 'N', sizeof name);
    QCOMPARE(TileTitleText::playbackTitle(name, 0, 1, false), QString(24, QChar('N')) + QStringLiteral("  (+2X)"));

    // A playing tile draws the frame's title: text appears in the bar.
    Tile t(QVideoWindow::PlaybackMode);
    TestPlaybackStream stream;
    stream.setStatus(QBaseStream::Connected);
    stream.audio = true;
    stream.speed = 2;
    stream.backward = 1;
    t.tile.setStream(&stream);
    t.tile.setSelected(true, false);
    const std::vector<unsigned char> data = bgrPicture(352, 240, Picture);
    t.tile.display(1, 352, 240, data.data(), 1262304000000LL, "Gate");
    const QImage c = t.tile.canvasCopy();
    QCOMPARE(c.copy(458, 6, 18, 19), iconOnBar(TitleIcon::Audio, true));
    // Columns 6 to 305 end well before the icon at 458, so the white pixels counted belong to the
    // title. Its wording is covered by the string checks above.
    QVERIFY(countOf(c, QRect(6, 3, 300, 25), White) > 50);
}

// A playback tile's pictures come in by an exchange with the spare image,
// which holds the canvas as it was two pictures before: the title drawn
// with each picture (its time) is the one on the canvas with it, paint or
// no paint in between (a picture held for the next paint included).
void TestTileTitle::eachPlaybackPictureHasItsOwnTitle()
{
    const long long firstStamp = 1262304000000LL;
    const QRect bar(0, 0, 480, QVideoWindow::TitleBarRows);
    // Gives the bar a picture should have, taken from a new tile that has shown nothing else and
    // so cannot carry over an earlier title.
    const auto barOf = [&](long long stamp, const std::vector<unsigned char>& data) {
        Tile fresh(QVideoWindow::PlaybackMode);
        TestPlaybackStream stream;
        stream.setStatus(QBaseStream::Connected);
        fresh.tile.setStream(&stream);
        fresh.tile.setSelected(true, false);
        fresh.tile.display(1, 352, 240, data.data(), stamp, "Gate");
        const QImage c = fresh.tile.canvasCopy().copy(bar);
        // The stream is declared after the tile and is destroyed first, so it is detached before
        // both go out of scope.
        fresh.tile.setStream(nullptr);
        return c;
    };
    Tile t(QVideoWindow::PlaybackMode);
    TestPlaybackStream stream;
    stream.setStatus(QBaseStream::Connected);
    t.tile.setStream(&stream);
    t.tile.setSelected(true, false);
    // Static, like the tile pointer further down, so that the hook's lambda can use them without
    // capturing anything.
    static QImage screen(480, 440, QImage::Format_RGB32);
    // The stamps are one second apart, so the titles run from 00:00:00 to 00:00:07 and a title
    // left from another picture shows up as a difference in the bar.
    for (int n = 0; n < 8; ++n) {
        const std::vector<unsigned char> data = bgrPicture(352, 240, n % 2 ? Picture : QColor(20, 120, 60));
        const long long stamp = firstStamp + 1000LL * n;
        t.tile.display(1, 352, 240, data.data(), stamp, "Gate");
        QVERIFY2(t.tile.canvasCopy().copy(bar) == barOf(stamp, data), qPrintable(QString::number(n)));
        // Paints follow pictures 0, 2, 3, 5 and 6, while 1, 4 and 7 get none. This mixes painted
        // and unpainted pictures and leaves the last one still held when the hooked case below
        // begins.
        if (n % 3 != 1) {
            QPainter painter(&screen);
            t.tile.paint(painter);
        }
    }
    // A paint while the next picture is scaled shows the held picture and
    // lets its canvas go, which becomes the spare meanwhile: the picture
    // being scaled still takes its own title along.
    const std::vector<unsigned char> data = bgrPicture(352, 240, Picture);
    // Worked out before the hook is set, because barOf displays a picture itself and could set the
    // hook off.
    const QImage expected = barOf(firstStamp + 9000, data);
    static QVideoWindow* tile = &t.tile;
    setTileScalingHookForTest([] {
        QPainter painter(&screen);
        tile->paint(painter);
    });
    // A failing QVERIFY returns from the function at once. The guard still removes the hook then,
    // so later displays cannot paint through a pointer to a tile that is gone.
    const auto hookOff = qScopeGuard([] { setTileScalingHookForTest(nullptr); });
    t.tile.display(1, 352, 240, data.data(), firstStamp + 9000, "Gate");  // after the unpainted eighth
    QVERIFY(t.tile.canvasCopy().copy(bar) == expected);
    t.tile.setStream(nullptr);
}

// The frame's name field is in the code page of the interface language.
void TestTileTitle::playbackTitleReadsTheLanguagesCodePage()
{
    TestAppTree tree;
    for (const CodePageName& name : kCodePageNames) {
        putLanguageInForce(name.language);
        // A stamp of 0 leaves the date empty, so the name is followed by two spaces and the speed,
        // and the comparison turns on the decoding of the name.
        QCOMPARE(TileTitleText::playbackTitle(name.bytes.constData(), 0, 1, false), name.text + "  (+2X)");
    }
    // The same bytes under English are read as UTF-8, so the expected text is built from the bytes
    // and not from name.text. The language in force is shared state, not an argument of
    // playbackTitle.
    putLanguageInForce("english");
    const CodePageName& japanese = kCodePageNames[0];
    QCOMPARE(TileTitleText::playbackTitle(japanese.bytes.constData(), 0, 0, false),
             QString::fromUtf8(japanese.bytes) + "  ");
}

// The recorder cuts a long name to its 24-byte header field, or to 23 bytes
// and a NUL, wherever the cut falls: the title shows the whole characters
// before the cut and nothing of the cut one.
void TestTileTitle::playbackTitleShowsWholeCharacters()
{
    // Nine characters of three UTF-8 bytes each make 27 bytes, more than the field holds, so there
    // is text to cut at each length tried.
    const QString fullName = QStringLiteral("监控摄像机前门口大");
    const QByteArray bytes = fullName.toUtf8();
    // The six lengths cover each position within a character: 19 and 22 leave one stray byte, 20
    // and 23 leave two, and 21 and 24 end on a boundary.
    for (int cut = 19; cut <= 24; ++cut) {
        // Zero-filled first, so a cut shorter than the field is followed by a NUL.
        char field[TileTitleText::ChannelNameBytes] = {};
        std::memcpy(field, bytes.constData(), size_t(cut));
        // Integer division drops the cut character: 19 / 3 = 6 whole ones, 23 / 3 = 7, 24 / 3 = 8.
        const QString whole = fullName.left(cut / 3);
        QCOMPARE(TileTitleText::playbackTitle(field, 0, 0, false), whole + QStringLiteral("  "));

        // Drawn on a tile: the same bar as the whole characters alone give.
        Tile cutTile(QVideoWindow::PlaybackMode);
        Tile wholeTile(QVideoWindow::PlaybackMode);
        TestPlaybackStream cutStream, wholeStream;
        const std::vector<unsigned char> data = bgrPicture(352, 240, Picture);
        // Kept in a named variable so that the pointer from constData() stays valid through the
        // loop.
        const QByteArray wholeBytes = whole.toUtf8();
        // The cast gives both tuples the same type; with char* in one and const char* in the
        // other, the braced list would not compile.
        for (auto [tile, stream, name] : {std::tuple(&cutTile, &cutStream, static_cast<const char*>(field)),
                                          std::tuple(&wholeTile, &wholeStream, wholeBytes.constData())}) {
            stream->setStatus(QBaseStream::Connected);
            tile->tile.setStream(stream);
            tile->tile.display(1, 352, 240, data.data(), 1262304000000LL, name);
        }
        const QRect bar(4, 4, 472, 25);
        // Both tiles get the same picture, stamp and selection state, so a difference in the bar
        // could come only from the name, such as a mark drawn for the cut character.
        QCOMPARE(cutTile.tile.canvasCopy().copy(bar), wholeTile.tile.canvasCopy().copy(bar));
    }
}

void TestTileTitle::debugTitleText()
{
    // The parts are the name, the size of the video area, the codec, the picture size and the rate
    // with one decimal. An unknown codec id reads "none" and a negative rate is shown as 0.0.
    QCOMPARE(TileTitleText::debugTitle("Cam", 472, 407, 0x40000, 1280, 720, 25.0f),
             QStringLiteral("Cam-472x407-Z264,1280x720,25.0fps"));
    QCOMPARE(TileTitleText::debugTitle("Cam", 472, 407, 0x7, 0, 0, -1.0f),
             QStringLiteral("Cam-472x407-none,0x0,0.0fps"));

    // On the tile: the debug title is wider than the plain name.
    Tile t(QVideoWindow::LiveMode);
    TestLiveStream stream;
    stream.listAndConnect();
    stream.setName("Cam");
    stream.lastCodecId = 0x40000;
    stream.lastWidth = 1280;
    stream.lastHeight = 720;
    t.tile.setStream(&stream);
    t.tile.setSelected(true, true);
    // The plain name is measured while debug mode is still off, as the figure to compare with.
    const int plain = countOf(t.tile.canvasCopy(), QRect(6, 3, 460, 25), White);
    // A global flag, switched on for a single draw and off again before the check, since a failing
    // check returns at once and would leave it on for the tests that follow.
    showDebugMode = true;
    t.tile.drawTitleBar(0, nullptr, 25.0f);
    showDebugMode = false;
    // The debug title has 33 characters against 3 in "Cam", so more than three times the white
    // pixels is a cautious bound that does not depend on the font.
    QVERIFY(countOf(t.tile.canvasCopy(), QRect(6, 3, 460, 25), White) > 3 * plain);
}

void TestTileTitle::codecNames()
{
    // Each known id is a single bit. A bit outside the table, such as 0x40, and no bit at all both
    // read "none".
    const QList<QPair<unsigned, QByteArray>> names = {{0x10000, "MJPG"},   {0x20000, "ZMP4"},  {0x40000, "Z264"},
                                                      {0x80000, "ZM6K"},   {0x100000, "ZXPG"}, {0x200000, "AVM4"},
                                                      {0x1000000, "M6KJ"}, {0x40, "none"},     {0, "none"}};
    for (const auto& [id, name] : names)
        QCOMPARE(QByteArray(TileTitleText::codecName(id)), name);
}

// The rows also fix which condition wins: a stream that is not configured says "No Settings" even
// when the right is missing too. Title details appear once the stream is listed, configured and
// may be viewed, whatever its connection problem. Connected with all rights is left out here, as
// that case redraws a picture and has its own test.
void TestTileTitle::liveStatusTexts_data()
{
    QTest::addColumn<bool>("withStream");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("rights");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("details");
    const int all = LiveTileStream::LiveViewRight | LiveTileStream::PtzRight | LiveTileStream::AudioRight;
    // Not an empty set: it holds a right other than live view, so the rows show that a different
    // right does not allow viewing.
    const int none = LiveTileStream::PtzRight;
    QTest::newRow("no stream") << false << true << 2 << all << Idle << "" << false;
    QTest::newRow("not listed") << true << false << 2 << all << Idle << "" << false;
    QTest::newRow("not configured") << true << true << -1 << all << Idle << "No Settings" << false;
    QTest::newRow("not configured, no right") << true << true << -1 << none << Idle << "No Settings" << false;
    QTest::newRow("no right") << true << true << 2 << none << Idle << "No Permission" << false;
    QTest::newRow("disconnected") << true << true << 0 << all << Problem << "Disconnected" << true;
    QTest::newRow("connecting") << true << true << 1 << all << Problem << "Connecting" << true;
    QTest::newRow("size") << true << true << 3 << all << Problem << "The video size is not supported" << true;
    QTest::newRow("format") << true << true << 4 << all << Problem << "The video format is not supported" << true;
}

void TestTileTitle::liveStatusTexts()
{
    QFETCH(bool, withStream);
    QFETCH(bool, listed);
    QFETCH(int, status);
    QFETCH(int, rights);
    QFETCH(QColor, background);
    QFETCH(QString, text);
    QFETCH(bool, details);
    Tile t(QVideoWindow::LiveMode);
    TestLiveStream stream;
    stream.listed = listed;
    stream.setStatus(status);
    stream.rights = rights;
    t.tile.setStream(withStream ? &stream : nullptr);
    t.tile.setSelected(true, false);
    // Set up after the stream and the selection, so that signals from those calls are not counted
    // and exactly one must come from what follows.
    QSignalSpy panel(&t.tile, &QVideoWindow::updateMonitorPanel);
    // Leaves a layout pending, so the isLayoutPending() check below shows that the status update
    // has carried it out.
    t.tile.requestRelayout();
    t.tile.updateVideoStatus(false);
    QCOMPARE(t.tile.hasTitleDetails(), details);
    QVERIFY(!t.tile.isLayoutPending());
    QCOMPARE(panel.count(), 1);
    const QImage area = t.tile.canvasCopy().copy(4, 29, 472, 407);
    QCOMPARE(area, expectedStatus(background, text, 22));
    // Compares in both directions: text pixels must be there when a text is expected and absent
    // when it is empty. This also catches the case where the tile and the expected image are both
    // blank.
    QCOMPARE(countOf(area, area.rect(), StatusText) > 0, !text.isEmpty());
}

void TestTileTitle::connectedLiveTileRedrawsItsPicture()
{
    Tile t(QVideoWindow::LiveMode);
    TestLiveStream stream;
    stream.listed = true;
    stream.setStatus(QBaseStream::Connecting);
    t.tile.setStream(&stream);
    stream.setEnable(true);
    // The stream keeps its last picture and draws it into the tile.
    std::vector<unsigned char> data = bgrPicture(352, 240, Picture);
    MediaFrameData frame = {};
    frame.outputFormat = MediaOutputFormat::BGR24;
    frame.header.width = 352;
    frame.header.height = 240;
    frame.output = data.data();
    stream.setStatus(QBaseStream::Connected);
    stream.displayVideo(&frame, &stream, false);
    QCOMPARE(t.tile.canvasCopy().pixelColor(240, 200), Picture);

    stream.setStatus(QBaseStream::Connecting);
    // The problem background now covers the picture. The samples use row 400, well below the
    // area's middle at about row 232, to hit background and not the text.
    t.tile.updateVideoStatus(false);
    QCOMPARE(t.tile.canvasCopy().pixelColor(240, 400), Problem);
    // Even with a layout pending, an update with false on a connected tile must leave the area as
    // it was; the same call with true brings the picture back.
    t.tile.requestRelayout();
    stream.setStatus(QBaseStream::Connected);
    t.tile.updateVideoStatus(false);  // nothing painted over the area
    QCOMPARE(t.tile.canvasCopy().pixelColor(240, 400), Problem);
    QVERIFY(t.tile.hasTitleDetails());
    t.tile.updateVideoStatus(true);  // the last picture again
    QCOMPARE(t.tile.canvasCopy().pixelColor(240, 400), Picture);
}

// A tile that plays and is connected keeps its picture, while a paused one turns black. Size and
// format problems show their text in both states. Unlike a live tile, an idle playback tile keeps
// its title details as long as it has a stream.
void TestTileTitle::playbackStatusTexts_data()
{
    QTest::addColumn<bool>("withStream");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("status");
    QTest::addColumn<QColor>("background");  // invalid: nothing painted
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("details");
    // A default-constructed QColor is invalid, which serves as the mark for a row where nothing
    // may be painted.
    const QColor unchanged;
    QTest::newRow("no stream") << false << 3 << 2 << Idle << "" << false;
    QTest::newRow("playing size") << true << 3 << 3 << Problem << "The video size is not supported" << true;
    QTest::newRow("playing format") << true << 3 << 4 << Problem << "The video format is not supported" << true;
    QTest::newRow("playing connected") << true << 3 << 2 << unchanged << "" << true;
    QTest::newRow("paused connected") << true << 4 << 2 << Black << "" << true;
    QTest::newRow("paused size") << true << 4 << 3 << Problem << "The video size is not supported" << true;
    QTest::newRow("paused format") << true << 4 << 4 << Problem << "The video format is not supported" << true;
    QTest::newRow("paused connecting") << true << 4 << 1 << unchanged << "" << true;
    QTest::newRow("closed") << true << 0 << 2 << Idle << "" << true;
    QTest::newRow("getting") << true << 2 << 1 << Idle << "" << true;
}

void TestTileTitle::playbackStatusTexts()
{
    QFETCH(bool, withStream);
    QFETCH(int, state);
    QFETCH(int, status);
    QFETCH(QColor, background);
    QFETCH(QString, text);
    QFETCH(bool, details);
    Tile t(QVideoWindow::PlaybackMode);
    TestPlaybackStream stream;
    stream.state = state;
    stream.setStatus(status);
    t.tile.setStream(withStream ? &stream : nullptr);
    t.tile.setSelected(true, false);
    QSignalSpy panel(&t.tile, &QVideoWindow::updatePlaybackPanel);
    // Taken after the stream and the selection are set, so the comparison at the end sees what
    // updateVideoStatus alone did to the area.
    const QImage before = t.tile.canvasCopy().copy(4, 29, 472, 407);
    t.tile.updateVideoStatus(false);
    QCOMPARE(t.tile.hasTitleDetails(), details);
    // The panel signal and the new-frame mark are expected in each row, including those where the
    // video area stays unchanged.
    QCOMPARE(panel.count(), 1);
    QVERIFY(t.tile.hasNewFrame());
    const QImage area = t.tile.canvasCopy().copy(4, 29, 472, 407);
    if (background.isValid())
        QCOMPARE(area, expectedStatus(background, text, 22));
    else
        QCOMPARE(area, before);
}

void TestTileTitle::statusFontFitting()
{
    QImage canvas(1920, 100, QImage::Format_RGB888);
    // 2835 dots per metre is 2835 * 0.0254 = 72 dots per inch, where one point is one pixel.
    // Fixing it keeps the measured widths independent of the screen's resolution.
    canvas.setDotsPerMeterX(2835);
    canvas.setDotsPerMeterY(2835);
    QFont bold;
    bold.setWeight(QFont::Bold);
    // Fits at 56 on a 1920-wide tile: drawn at 54.
    StatusFontFit fit = fitStatusFont(bold, "Connecting", 56, 1912, &canvas);
    QCOMPARE(fit.pointSize, 54);
    // The band is measured at 56, the size that fitted, although the text is drawn one step of 2
    // smaller; its height is twice that of the text.
    bold.setPointSize(56);
    QCOMPARE(fit.bandHeight,
             2
                 * QFontMetrics(bold, &canvas)
                       .boundingRect(QRect(0, 0, 1912, 1 << 16), Qt::AlignCenter, "Connecting")
                       .height());
    // Too wide even at half the size: no band, the last size tried.
    fit = fitStatusFont(bold, "The video format is not supported", 56, 100, &canvas);
    // A band height of 0 is how a failed fit is reported. The size returned with it is the lower
    // limit, 56 / 2 = 28.
    QCOMPARE(fit.bandHeight, 0);
    QCOMPARE(fit.pointSize, 28);
    // A width that only the smaller sizes fit: the result is even and at least half.
    for (int width = 150; width < 700; width += 37) {
        fit = fitStatusFont(bold, "The video size is not supported", 56, width, &canvas);
        // Narrow widths may fit no size at all, a valid result with nothing further to check.
        if (fit.bandHeight == 0)
            continue;
        QVERIFY(fit.pointSize >= 28);
        QVERIFY(fit.pointSize % 2 == 0);
        QFont chosen = bold;
        chosen.setPointSize(fit.pointSize);
        // Measures the text again at the returned size, independently of the fitting code; it must
        // be strictly narrower than the width offered.
        QVERIFY(QFontMetrics(chosen, &canvas).horizontalAdvance("The video size is not supported") < width);
    }
}

// The arguments are a running frame count, a start time and the present time in milliseconds.
// First 125 frames in 6000 - 1000 = 5000 ms give 25, then (225 - 125) / 5 s = 20. A refused
// measurement still becomes the new base: after the count fell to 10, (400 - 10) / 5 s = 78 is
// above the limit, and the last call gives (550 - 400) / 5 s = 30.
void TestTileTitle::frameRateFigure()
{
    TileFrameRate meter;
    QCOMPARE(meter.measure(125, 1000, 6000), 25.0f);   // first: from the start time
    QCOMPARE(meter.measure(225, 1000, 11000), 20.0f);  // then: since the last measurement
    QCOMPARE(meter.measure(10, 1000, 16000), 0.0f);    // counter went backwards
    QCOMPARE(meter.measure(400, 1000, 21000), 0.0f);   // above 35
    // The same time as the call before: the result must be 0 and not a division by zero.
    QCOMPARE(meter.measure(400, 1000, 21000), 0.0f);   // no time passed
    QCOMPARE(meter.measure(550, 1000, 26000), 30.0f);
}

// Supplies main() and creates the application object before the slots run, which widgets and fonts
// need. The .moc include has to follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestTileTitle)
#include "test_tile_title.moc"
