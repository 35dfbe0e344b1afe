#pragma once
#include <QPixmap>

// The skin of a panel layout: seven full-size pictures of the whole panel,
// one per visual state. Panel buttons paint the piece of the state picture
// that lies under them. The layout forms derive from it, assign the
// pictures they use and own both the skin and its buttons, so the skin
// outlives the buttons that point to it.
class QBaseControlPanel {
public:
    // Index of each picture, with the suffix of its file name.
    enum Picture {
        Background = 0,  // H: drawn by the panel itself, never by a button
        Normal,          // N
        Pressed,         // S
        MouseIn,         // MI
        Checked,         // CN
        CheckedPressed,  // CS
        CheckedMouseIn,  // CMI
        PictureCount
    };

    QBaseControlPanel();
    ~QBaseControlPanel();
    QBaseControlPanel(const QBaseControlPanel&) = delete;
    QBaseControlPanel& operator=(const QBaseControlPanel&) = delete;

    QPixmap& picture(Picture index) { return m_pictures[index]; }
    const QPixmap& picture(Picture index) const { return m_pictures[index]; }

private:
    QPixmap m_pictures[PictureCount];
};
