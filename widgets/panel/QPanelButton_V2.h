#pragma once
#include "widgets/panel/QPanelButton.h"

#include <QPixmap>

// A panel button that paints from a horizontal strip of state frames of its
// own instead of the panel skin, with the focus mark over it while it has
// the focus.
class QPanelButton_V2 : public QPanelButton {
    Q_OBJECT
public:
    QPanelButton_V2(QWidget* parent, QBaseControlPanel* skin);
    ~QPanelButton_V2() override;

    // Loads the strip from a resource path; frameWidth is the width of one
    // frame. The strip's width in frames (2 to 7) fixes where each state's
    // frame lies; any other width leaves the offsets as they are. The third
    // argument is not read.
    void setImagePath(const char* path, int frameWidth, int height);

    int frameOffset(State state) const { return m_frameOffsets[state]; }
    const QPixmap& strip() const { return m_strip; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOutFrames(int frameCount, int frameWidth);

    QPixmap m_strip;
    int m_frameOffsets[StateCount] = {0, 0, 0, 0, 0, 0, 0};
};
