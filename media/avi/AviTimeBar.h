#pragma once
// The time bar burnt into the top-left corner of every exported picture: a
// 12-pixel strip in rgb(48,48,48) with the picture's time (and the channel
// name, in the code page of the interface language, when it fits) in bold
// yellow. The text is drawn on a 72-dpi image, so 8 points are 8 pixels.
// Widths are measured once per file; the drawn bar is kept and redrawn only
// when its text or size changes.

#include <QByteArray>

#include <cstdint>
#include <vector>

class AviTimeBar {
public:
    static constexpr int Height = 12;
    static constexpr int LargePoints = 8;
    static constexpr int SmallPoints = 6;

    // "MM/DD/YYYY hh:mm:ss" of a time in ms since 1970, UTC calendar rules.
    static QByteArray timeText(int64_t stampMs);

    // Makes the bar for a picture of the file's width. No bar (false) when
    // the stamp is 0 and the name is empty, or the width leaves no room.
    bool prepare(int64_t stampMs, const char* name, uint32_t fileWidth);
    // Copies the bar into the top-left corner of a BGR picture, clipped to it.
    void overlay(uint8_t* bgr, uint32_t width, uint32_t height) const;
    // The same into the planes of a full-range I420 picture (even sizes).
    void overlayI420(uint8_t* planes[3], uint32_t width, uint32_t height) const;
    // Frees the buffers and forgets the measured widths.
    void reset();

    int barWidth() const { return m_barWidth; }
    bool measured() const { return m_measured; }
    int fullWidth() const { return m_fullWidth; }
    int timeWidth() const { return m_timeWidth; }

private:
    void measure(const QByteArray& full, const QByteArray& time);
    void draw(const QByteArray& text, int width, int points);
    void makeYcbcr();

    bool m_measured = false;
    int m_fullWidth = 0;
    int m_timeWidth = 0;
    int m_barWidth = 0;
    QByteArray m_drawnText;
    int m_drawnPoints = 0;
    std::vector<uint8_t> m_bgr;  // the bar in BGR, Height rows of m_barWidth pixels
    std::vector<uint8_t> m_y;    // and as full-range YCbCr 4:2:0
    std::vector<uint8_t> m_cb;
    std::vector<uint8_t> m_cr;
};
