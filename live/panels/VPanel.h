#pragma once
#include <QString>
#include <QWidget>

// The live view's side panel, a child of the root window: a strip of fixed
// width at the left edge below the control bar, with the date and time at
// its bottom. This minimal panel offers the operations and signals the live
// window uses until the panel itself is built: it paints its background and
// the date and time texts, and has no controls.
class VPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPanelWidth = 307;
    static constexpr int kTop = 53;  // below the control bar

    VPanel(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VPanel() override;

    // Lays the panel out for a window of the given size: (0, 53) and
    // 307 x (height - 53); 0, or -1 when it cannot be laid out.
    int adjustSize(int width, int height);
    // Refreshes the controls for the live window's selected tile (nothing
    // while hidden).
    void updateMonitorPanel();
    void saveAndHide() { hide(); }
    void restoreAndShow() { show(); }
    // Forgets a button press in progress (the panel has no buttons yet).
    void reset() {}
    // Always true: the panel has no popups that must stay open.
    bool canBeClosed() const { return true; }
    // Makes the camera of that stream the camera tree's current item.
    void setCameraTreeSelectedItem(void* stream) { m_selectedItem = stream; }
    // The clock texts at the bottom; repainted at once.
    void setDateTimeText(const QString& date, const QString& time);

    const QString& dateText() const { return m_date; }
    const QString& timeText() const { return m_time; }
    void* cameraTreeSelectedItem() const { return m_selectedItem; }
    int updateCount() const { return m_updates; }

signals:
    void controlPanelButtonClicked(int index, bool clicked, bool checked);
    void controlPanelButtonReleased(int index, bool clicked, bool checked);
    void controlPanelPresetComboboxChanged(int item);
    void controlPanelCameraTreePressed(void* stream, bool doubleclicked);
    void controlPanelCpuSliderPressed();
    void controlPanelCpuSliderReleased();
    void controlPanelCpuSliderMoved(int value);
    void controlPanelCpuSliderActionTriggered(int action);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect dateRect() const;
    QRect timeRect() const;

    QString m_date;
    QString m_time;
    void* m_selectedItem = nullptr;
    int m_updates = 0;
};
