#pragma once
// The control bar's layout: it makes the bar's 27 buttons, its page list and
// five separator lines once, places them for the screen width on every
// setupUi, paints the bar's background, gives each control a key filter and
// keeps the keyboard ring (Tab, Shift+Tab and the arrows move from control
// to control over what is shown). The bar (HPanel) owns one.

#include "live/panels/HPanelGeometry.h"
#include "widgets/panel/QBaseControlPanel.h"

#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class CKbMsFilter;
class QPanelButton_V2;
class QPanelComboBox;
class QWidget;

class Ui_QMonitorHPanelClass : public QBaseControlPanel {
public:
    Ui_QMonitorHPanelClass();
    ~Ui_QMonitorHPanelClass();

    // How the bar hears its controls: called once for each control made
    // (every laid-out button but the CPU slot, and the page list).
    struct Wiring {
        std::function<void(QPanelButton_V2*)> button;
        std::function<void(QPanelComboBox*)> pageList;
    };

    // Builds or re-places everything for a screen of that size; 0, or -1
    // when a widget could not be made (what was made stays). `channels` is
    // only logged.
    int setupUi(QWidget* bar, const Wiring& wiring, int width, int height, int channels);
    // Every button's tool tip for its check state.
    void retranslateUi(QWidget* bar);
    void paint(QWidget* bar);

    // These act on laid-out buttons only, and only on a change.
    void setButtonVisible(int index, bool visible);
    void setButtonChecked(int index, bool checked);
    void setButtonTooltip(int index, bool checked);
    // One step of the event button's blink, then the keyboard ring rebuilt:
    // a dark button lights up; a lit one hides, or, while it has the focus,
    // only goes dark and keeps the focus.
    void switchEventButtonStatus();
    // Whether the event button shows its picture now (shown and not dark).
    bool isEventButtonLit() const;
    // Shows or hides the event button for good (not a blink): the ring
    // takes it in or leaves it out, and a focus on a button that hides goes
    // back to the control before it.
    void setEventButtonVisible(bool visible);
    // Routes Tab, Shift+Tab and the arrows around the shown and enabled
    // controls; with fewer than two the routes stay as they were.
    void setKeyboardControlOrder();
    // Panel and FullScreen at their live or playback place.
    void adjustForMonitor();
    void adjustForPlayback();
    void setComboboxMaxVisibleItems(int count);
    // Refills the page list; an empty list leaves it unchanged.
    void setComboboxItems(const QStringList& labels, int current);
    void setComboboxVisible(bool visible);
    void setLineVisible(int index, bool visible);
    void setCpuUsage(int percent) { m_nCpuUsage = percent; }
    int cpuUsage() const { return m_nCpuUsage; }

    QPanelButton_V2* button(int index) const { return m_pButton[size_t(index)]; }
    QWidget* line(int index) const { return m_pLine[size_t(index)]; }
    QPanelComboBox* pageComboBox() const { return m_pPageComboBox; }
    // The control at a position of the keyboard ring (0..27).
    QWidget* ringControl(int position) const;
    CKbMsFilter* keyFilter(int position) const { return m_pKbFilter[size_t(position)].get(); }
    const HPanelGeometry& geometry() const { return m_geometry; }

private:
    bool makeComboBox(QWidget* bar, const Wiring& wiring);
    bool makeLines(QWidget* bar);
    bool makeButtons(QWidget* bar, const Wiring& wiring);
    bool makeKeyFilters();
    // The key filters in ring order.
    std::vector<CKbMsFilter*> ringFilters() const;
    void moveButton(int index, int x);

    std::array<QPanelButton_V2*, HPanelButtons::kButtonCount> m_pButton{};
    std::array<QWidget*, HPanelButtons::kLineCount> m_pLine{};
    QPanelComboBox* m_pPageComboBox = nullptr;
    std::array<std::unique_ptr<CKbMsFilter>, HPanelButtons::kControlCount> m_pKbFilter;
    HPanelGeometry m_geometry;
    int m_nPanelWidth = 0;
    int m_nPanelHeight = HPanelButtons::kBarHeight;
    int m_nCpuUsage = 0;
};
