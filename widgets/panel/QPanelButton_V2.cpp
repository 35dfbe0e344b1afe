#include "widgets/panel/QPanelButton_V2.h"

#include <QPainter>

QPanelButton_V2::QPanelButton_V2(QWidget* parent, QBaseControlPanel* skin) : QPanelButton(parent, skin) {}

QPanelButton_V2::~QPanelButton_V2() = default;

void QPanelButton_V2::setImagePath(const char* path, int frameWidth, int)
{
    m_strip.load(QString::fromLocal8Bit(path));
    if (frameWidth <= 0 || m_strip.isNull() || m_strip.width() % frameWidth != 0)
        return;
    layOutFrames(m_strip.width() / frameWidth, frameWidth);
}

// Frame index of each state (hover, pressed, checked, checked-hover,
// checked-pressed, disabled) by the number of frames in the strip; -1: the
// strip has no frame of its own for that state and the offset is left as it is.
void QPanelButton_V2::layOutFrames(int frameCount, int w)
{
    static const int kFrames[6][6] = {
        // hover pressed checked checked-hover checked-pressed disabled
        {1, -1, -1, -1, -1, -1},  // 2 frames
        {1, 2, -1, -1, -1, -1},   // 3
        {1, 2, 3, 3, 3, -1},      // 4
        {1, 2, 3, 4, 3, -1},      // 5
        {1, 2, 3, 4, 5, -1},      // 6
        {1, 2, 3, 4, 5, 6},       // 7
    };
    if (frameCount < 2 || frameCount > 7)
        return;
    const int* row = kFrames[frameCount - 2];
    for (int state = StateHover; state <= StateDisabled; ++state) {
        if (row[state - StateHover] >= 0)
            m_frameOffsets[state] = row[state - StateHover] * w;
    }
}

// The state frames show the pointer, not the focus, and a checked button's
// frames do not change with it: the focus mark goes over them.
void QPanelButton_V2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!isBlinkedOff() && !m_strip.isNull())
        painter.drawPixmap(QPoint(0, 0), m_strip, QRect(m_frameOffsets[visualState()], 0, width(), height()));
    paintFocusMark(painter);
}
