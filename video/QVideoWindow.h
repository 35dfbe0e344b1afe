#pragma once
// One channel tile: the rectangle of a screen in which a stream's pictures,
// a title bar and status texts are shown. Not a widget: everything is drawn
// into an off-screen canvas (72 dots per inch, so point sizes are pixel
// sizes) that the owning screen copies onto itself with paint(). The GUI
// thread (placement, selection, options, title bar, status) and the bound
// stream's decoding thread (pictures; the playback title bar) both draw;
// one mutex guards the canvas and the drawing state. The display options are
// kept in the bound stream, so they follow the channel from tile to tile.

#include "media/stream/VideoTileSink.h"
#include "recorder/StreamInfo.h"
#include "video/PicturesPerPaint.h"
#include "video/TileFrameRate.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <atomic>
#include <memory>
#include <vector>

class EventHighlightHost;
class LiveTileStream;
class PlaybackTileStream;
class QBaseStream;
class QPainter;
class QWidget;
class QXvVideoEngine;

class QVideoWindow : public QObject, public VideoTileSink {
    Q_OBJECT
public:
    enum Mode { LiveMode = 0, PlaybackMode = 1 };
    static constexpr int TitleBarRows = 29;  // rows above the video area
    static constexpr int Margin = 4;         // border and selection frame

    QVideoWindow(QWidget* owner, int mode);
    ~QVideoWindow() override;

    // Creates the painter: 0, or -1 when it cannot be made.
    int init();
    // Places the tile; its canvas is made anew when the size changed or
    // the canvas was released.
    void setGeometry(int x, int y, int width, int height);
    // The screen that owns the tile hides for a while: the canvas (as large
    // as the screen for the playback tile) goes until the next setGeometry.
    void releaseCanvas();
    void show() { m_shown = true; }
    void hide() { m_shown = false; }
    bool isShown() const { return m_shown; }
    void setStream(QBaseStream* stream);
    QBaseStream* stream() const { return m_stream; }
    int mode() const { return m_mode; }
    void setLayoutIndex(int index) { m_layoutIndex = index; }
    int layoutIndex() const { return m_layoutIndex; }
    void setEventHighlightHost(EventHighlightHost* host) { m_highlightHost = host; }

    // VideoTileSink: a decoded picture (decoding thread, or GUI thread for redraws).
    void display(int format, int width, int height, const unsigned char* picture, long long timeStamp,
                 const char* channelName) override;
    QRect pictureRect() const override;
    void updateVideoStatus(bool redisplay) override;
    void streamUnbound(QBaseStream* stream) override;

    void paint(QWidget* widget);
    void paint(QPainter& painter);
    void drawBorder();
    void setSelected(bool selected, bool redrawTitle);
    bool isSelected() const;
    void displayMAC();
    void drawTitleBar(long long timeStamp, const char* name, float framesPerSecond);
    void showFPS(unsigned start, unsigned now);

    // The canvas has changed since the last paint (read by repaint timers);
    // still set after a paint that showed a held picture.
    bool hasNewFrame() const { return m_newFrame; }
    // The last paint showed a held picture and a newer one waits: the tile
    // runs a tick behind its camera until a paint shows that one.
    bool behindItsCamera() const;
    // While set, the tile's paints are catch-ups between two ticks: they
    // show its pictures but are not counted as the ticks' paints, which
    // tell whether pictures come faster than the ticks (fast play).
    void setCatchingUp(bool on);
    // Pictures drawn over by the next before any paint showed them.
    int picturesDrawnOver() const;
    // The next picture runs the layout pass first.
    void requestRelayout();
    void clearLayoutPending();
    bool isLayoutPending() const;
    bool isHighlightRed() const;
    // Where paint() draws the canvas in the window; empty without a canvas.
    QRect paintedRect() const;
    // A copy of the canvas (tests and snapshots of the tile).
    QImage canvasCopy() const;
    // The tile's whole rectangle in its owner, as last set.
    QRect geometry() const;
    QRect titleRect() const;
    QRect videoRect() const;
    // The whole tile in the owner's coordinates.
    QRect tileRect() const;
    int titleFontSize() const { return m_titleFontSize; }
    int statusFontSize() const;
    bool hasTitleDetails() const;

    // Display options, stored in the bound stream.
    void setAspectRatio(bool on);
    bool isAspectRatioEnable() const;
    void setOriginalSize(bool on);
    bool isOriginalSizeEnable() const;
    void setDeinterlace(bool on);
    bool isDeinterlaceEnable() const;
    void setHighlightEnable(bool on);
    bool isHighlightEnable() const;
    void setHighlightSelected(bool red);
    void setHighlightColor(bool red);
    void takeSnapshot();

    // Stream selection (live tiles).
    void setStreamSelection(int manual);
    int getStreamSelection() const;
    void reSelectStream();
    int getAutoStreamID();
    std::vector<StreamInfo> getStreamInfo();
    bool getNowStreamSelect(StreamInfo* info);
    bool setNowStreamSelect(int index);
    int getConnectionStatus();

    // Digital zoom, forwarded to the stream.
    void enableDigitalZoom(bool on);
    bool isDigitalZoomEnable() const;
    bool isDigitalZoomIn() const;
    bool dZDragMove(bool start, QPoint viewPoint);
    void dZMoveToPicPos(QPoint picturePoint);
    int dZPTZFunction(int command);
    void dZZoom(int steps);
    int dZTouchAndGo(QPoint viewPoint);
    QPoint getPicPosViaViewPos(QPoint viewPoint);

    // Hit tests in the owner's coordinates, edges included.
    bool isCursorInValidArea(int x, int y) const;
    bool isCursorInTitleBarArea(int x, int y) const;

    // Painter forwarders (absolute points are in the owner's coordinates).
    void setColorFormat(unsigned format);
    void setSrcSize(unsigned width, unsigned height);
    void setSrcStartPoint(unsigned x, unsigned y);
    void setSrcDZSize(unsigned width, unsigned height);
    void setSrcDZStartPoint(unsigned x, unsigned y);
    void setDstSize(unsigned width, unsigned height);
    void setDstStartPoint(unsigned x, unsigned y);

signals:
    void updateMonitorPanel();
    void updatePlaybackPanel();
    void displayPlaybackOneFrameDone(long long now);

private:
    LiveTileStream* liveStream() const;
    PlaybackTileStream* playbackStream() const;
    bool liveViewAllowed();
    void emitFrameDone(long long timeStamp);
    void wholeAreaForPictureLocked();
    void wholeAreaIfLastOptionOff(bool turningOffOn, bool otherA, bool otherB);
    void fillLocked(const QRect& rect, const QColor& colour);
    void paintStatus(const QColor& background, const QString& text);
    void markDrawnWithoutPainting();
    void holdUnshownPicture();
    void holdUnshownPictureLocked();
    void dropHeldPictureLocked();
    QImage& canvasToDrawLocked(const QRect& area);
    // An image of the canvas's size, and whether it matches the canvas around
    // a picture's place but for m_drawnSinceSpare (so only the picture and
    // that need go in).
    struct SpareCanvas {
        QImage image;
        QRect around;
        bool matched = false;
    };
    SpareCanvas takeSpareLocked();
    void keepSpareLocked(QImage image, const QRect& around, bool matched);
    struct ScaledPicture {
        QImage canvas;  // the spare, with the picture when drawn
        QRect target;   // where in it the picture is
        bool drawn = false;
    };
    ScaledPicture scalePicture(int format, int width, int height, const unsigned char* picture, const QRect& zoomRect,
                               QImage into);
    QRect engineDestination() const;
    void setTitleDetails(bool on);

    std::unique_ptr<QXvVideoEngine> m_painter;
    std::atomic<QBaseStream*> m_stream{nullptr};
    const int m_mode;
    int m_layoutIndex = 0;
    int m_statusFontSize = 56;
    int m_titleFontSize = 12;
    bool m_selected = false;
    int m_x = 0, m_y = 0, m_width = 0, m_height = 0;
    int m_videoX = 0, m_videoY = 0, m_videoWidth = 0, m_videoHeight = 0;
    QWidget* m_owner;
    std::atomic<bool> m_shown{false};
    QRect m_pictureRect;
    QRect m_titleRect;
    bool m_titleDetails = true;
    bool m_highlightRed = false;
    bool m_layoutPending = false;
    int m_pictureWidth = 0, m_pictureHeight = 0;
    TileFrameRate m_frameRate;
    QImage m_canvas;
    // Where the canvas was drawn into, other than by a picture's coming in,
    // since the spare was kept: what a matched spare lacks. For a playback
    // tile it is the title bar, drawn with every picture.
    QRect m_drawnSinceSpare;
    // The next picture is scaled into a second image of the canvas's size,
    // outside the tile's lock, and then takes the canvas's place by an
    // exchange of images, with the canvas's content around the picture
    // copied in first unless the spare still has it: no copy of a picture's
    // pixels, and no paint waits for a scaling. The canvas it replaced is
    // the spare for the next picture: in the steady state a tile keeps these
    // two images and no more. m_spareMatched: the spare equals the canvas
    // outside m_spareAround and m_drawnSinceSpare.
    QImage m_spare;
    QRect m_spareAround;
    bool m_spareMatched = false;
    std::atomic<bool> m_newFrame{false};
    // A picture is in the canvas that no paint has shown yet and that is
    // neither held nor counted as drawn over.
    bool m_pictureUnshown = false;
    int m_picturesDrawnOver = 0;
    // The canvas as it was when the next picture came before a paint had
    // shown the one there: the next paint shows it, the one after the
    // current canvas. Any other change of the canvas (layout, status,
    // frame) lets it go; a held canvas no paint needs any more is the next
    // spare.
    QImage m_heldCanvas;
    // Paints in a row that showed a held picture: the tile runs that many
    // ticks behind its camera. Its screen repaints it once more between two
    // ticks to catch up (behindItsCamera); should pictures keep coming two
    // a tick all the same, past kMostHeldPaintsInARow nothing more is held
    // and a picture is drawn over: the ticks are only a little faster than
    // a 30-fps camera, and a tile once behind would stay behind for
    // seconds.
    int m_heldPaintsInARow = 0;
    static constexpr int kMostHeldPaintsInARow = 2;
    // Nothing is held while pictures come faster than paints.
    PicturesPerPaint m_picturesPerPaint;
    bool m_catchingUp = false;
    EventHighlightHost* m_highlightHost = nullptr;
    mutable QMutex m_mutex;
    // Guards the painter. Taken alone, or inside m_mutex, never the other
    // way round: the scaling of a picture holds it, not m_mutex.
    mutable QMutex m_engineMutex;
};
