#pragma once
#include <QWidget>

// The control bar of a session, a child of the root window. This minimal
// bar holds its place in the login (made after the windows, sized for the
// screen) until the bar itself is built.
class HPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 53;

    HPanel(QWidget* parent, Qt::WindowFlags flags);
    ~HPanel() override;

    // Lays the bar out for a screen of the given size; negative on failure.
    int adjustSize(int width, int height);
};
