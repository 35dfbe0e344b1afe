#pragma once
// The playback bar's form: it makes the ten buttons and two sliders once,
// places them for the screen width on every setupUi, beside the search
// panel or across the full width, paints the background and the speed
// caption, and keeps the keyboard ring over the shown and enabled controls.
// The bar (PHPanel) owns one.

#include "playback/panels/PHPanelLayout.h"
#include "widgets/panel/QBaseControlPanel.h"

#include <array>
#include <functional>
#include <memory>

class CKbMsFilter;
class QPanelButton_V2;
class QSlider;
class QWidget;

class Ui_QPlaybackHPanelClass : public QBaseControlPanel {
public:
    // Controls in keyboard-ring order: time slider, buttons 0..4, speed
    // slider, buttons 5..9.
    static constexpr int kRingSize = 12;

    Ui_QPlaybackHPanelClass();
    ~Ui_QPlaybackHPanelClass();

    // How the bar hears its controls: called once for each made.
    struct Wiring {
        std::function<void(QPanelButton_V2*)> button;
        std::function<void(QSlider*)> timeSlider;
        std::function<void(QSlider*)> speedSlider;
    };

    // Builds or re-places everything for a window of that size; 0, or -1
    // when a widget could not be made.
    int setupUi(QWidget* bar, const Wiring& wiring, int width, int height);
    void adjustWithVPanel(QWidget* bar);
    void adjustWithoutVPanel(QWidget* bar);
    void retranslateUi(QWidget* bar);
    void paint(QWidget* bar);

    // These ignore the snapshot button and act only on a change.
    void setButtonTooltip(int index, bool checked);
    void setButtonEnable(int index, bool enabled);
    void setButtonChecked(int index, bool checked);
    void setButtonVisible(int index, bool visible);
    void setTimeSliderEnable(bool enabled);
    void setSpeedSliderEnable(bool enabled);
    void setKeyboardControlOrder();

    QPanelButton_V2* button(int index) const { return m_pButton[size_t(index)]; }
    QSlider* timeSlider() const { return m_pTimeSlider; }
    QSlider* speedSlider() const { return m_pSpeedSlider; }
    QWidget* ringControl(int position) const;
    CKbMsFilter* keyFilter(int position) const { return m_pKbFilter[size_t(position)].get(); }
    const PHPanelLayout& layout() const { return m_layout; }

private:
    bool isSettable(int index) const;
    void makeSliders(QWidget* bar, const Wiring& wiring);
    void makeButtons(QWidget* bar, const Wiring& wiring);
    void makeKeyFilters();
    void placeRightGroup(int offset);

    std::array<QPanelButton_V2*, PHPanelButton::Count> m_pButton{};
    QSlider* m_pTimeSlider = nullptr;
    QSlider* m_pSpeedSlider = nullptr;
    std::array<std::unique_ptr<CKbMsFilter>, kRingSize> m_pKbFilter;
    PHPanelLayout m_layout;
    int m_nScreenWidth = 0;
};
