#pragma once
// The playback screen's control bar along the bottom, a child of the root
// window made and owned by the playback window. This first form holds the
// time slider (seconds from the start of the play range) and the speed
// slider, and reports its button and slider signals; its buttons and their
// layout come with the play controls.

#include <QWidget>

class QSlider;

class PHPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 58;

    PHPanel(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PHPanel() override;

    // Along the bottom of a window of that size, right of the search panel
    // when it is shown; 0, or -1 when the sliders cannot be made.
    int adjustSize(int width, int height);
    void adjustWithVPanel();
    void adjustWithoutVPanel();
    void updatePlaybackPanel() { ++m_updates; }
    void saveAndHide() { hide(); }
    void restoreAndShow() { show(); }
    void reset() {}
    bool canBeClosed() const { return true; }

    QSlider* timeSlider() const { return m_timeSlider; }
    QSlider* speedSlider() const { return m_speedSlider; }
    int updateCount() const { return m_updates; }

signals:
    void controlPHPanelButtonReleased(int index, bool clicked, bool checked);
    void controlPHPanelButtonClicked(int index, bool clicked, bool checked);
    void controlPHPanelTimeSliderPressed();
    void controlPHPanelTimeSliderReleased();
    void controlPHPanelTimeSliderMoved(int pos);
    void controlPHPanelTimeSliderActionTriggered(int action);
    void controlPHPanelSpeedSliderPressed();
    void controlPHPanelSpeedSliderReleased();
    void controlPHPanelSpeedSliderActionTriggered(int action);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QSlider* m_timeSlider = nullptr;
    QSlider* m_speedSlider = nullptr;
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    bool m_besidePanel = true;
    int m_updates = 0;
};
