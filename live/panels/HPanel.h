#pragma once
#include <QWidget>

// The control bar of a session, a child of the root window, 53 pixels high
// across the top of the screen. This minimal bar offers the operations and
// signals the live and playback windows use until the bar itself is built:
// it draws nothing and has no buttons; its signals are emitted by whoever
// drives it.
class HPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBarHeight = 53;

    HPanel(QWidget* parent, Qt::WindowFlags flags);
    ~HPanel() override;

    // Lays the bar out for a screen of the given size; negative on failure.
    int adjustSize(int width, int height);
    // Brings the bar in line with the screen shown (nothing while hidden).
    void updatePanel();
    // Back to the state of a new session.
    void reset();
    // Hides the bar (logout).
    void saveAndHide();
    // True when none of the bar's dialogs is open: only then may a screen
    // hide the bar for full screen.
    bool canBeClosed() const { return m_openDialogs == 0; }
    // Turns the event poller's new-event count into the event button state.
    void checkEventLog();
    // Stores the CPU load figure (not shown).
    void setCpuUsage(int percent) { m_cpuUsage = percent; }

    // What the stand-in has been asked, for the screens' tests.
    int cpuUsage() const { return m_cpuUsage; }
    int updateCount() const { return m_updates; }
    int eventLogChecks() const { return m_eventLogChecks; }
    int resetCount() const { return m_resets; }
    // A bar dialog opens or closes (canBeClosed is false while one is open).
    void dialogOpened() { ++m_openDialogs; }
    void dialogClosed() { m_openDialogs = m_openDialogs > 0 ? m_openDialogs - 1 : 0; }

signals:
    void controlHPanelButtonReleased(int index, bool clicked, bool checked);
    void controlHPanelButtonClicked(int index, bool clicked, bool checked);
    void controlPanelPageComboboxChanged(int item);

private:
    int m_cpuUsage = 0;
    int m_updates = 0;
    int m_eventLogChecks = 0;
    int m_resets = 0;
    int m_openDialogs = 0;
};
