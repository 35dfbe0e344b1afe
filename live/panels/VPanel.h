#pragma once
// The live view's side panel, a child of the root window: a strip of fixed
// width at the left edge below the control bar. From top to bottom: the
// camera tree, the control pad for the selected tile (manual recording,
// sound, eight directions and home, focus, digital zoom, zoom, presets) and
// the logo with the date and time. It turns its controls into signals for
// the live window and, on updateMonitorPanel, shows only the controls the
// selected tile's channel and the user's rights allow.
//
// Split by concern:
//   VPanel.cpp        construction, signals of the controls, events
//   VPanelUpdate.cpp  the refresh for the selected tile
//
// GUI thread only.

#include <QString>
#include <QWidget>
#include <memory>

class SidePanelHost;
class Ui_QMonitorPanelClass;

class VPanel : public QWidget {
    Q_OBJECT
public:
    VPanel(QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~VPanel() override;

    // Lays the panel out for a live window of that size: (0, 53) and
    // 307 x (height - 53); 0, or -1 when a widget cannot be made.
    int adjustSize(int width, int height);
    // The live window the panel asks and sends the wheel to (may be null:
    // the refresh then does nothing).
    void setHost(SidePanelHost* host) { m_pHost = host; }
    // Refreshes the controls and the camera tree for the live window's
    // selected tile (nothing while hidden).
    void updateMonitorPanel();
    void saveAndHide() { hide(); }
    void restoreAndShow() { show(); }
    // Forgets a button press in progress.
    void reset();
    // Always true: the panel has no popups that must stay open.
    bool canBeClosed() const { return true; }
    // The stream of the camera tree's current camera, or null.
    void* getDragAndDropParam() const;
    // Makes the camera of that stream the camera tree's current item.
    void setCameraTreeSelectedItem(void* stream);
    // The clock texts at the bottom; repainted at once.
    void setDateTimeText(const QString& date, const QString& time);

    Ui_QMonitorPanelClass* form() const { return m_pUi.get(); }
    const QString& dateText() const;
    const QString& timeText() const;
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

public slots:
    void cameraTreePressed(void* stream, bool doubleclicked);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onButtonClicked();
    void onButtonReleased();
    void onButtonToggled(bool checked);
    void currentIndexChanged(int item);
    void popupChanged(bool shown);
    void cpuSliderPressed() { emit controlPanelCpuSliderPressed(); }
    void cpuSliderReleased() { emit controlPanelCpuSliderReleased(); }
    void cpuSliderMoved(int value) { emit controlPanelCpuSliderMoved(value); }
    void cpuSliderActionTriggered(int action) { emit controlPanelCpuSliderActionTriggered(action); }

private:
    int indexOfSender() const;
    bool isButtonChecked(int index) const;
    // Parts of the refresh.
    void refreshManualRecording();
    void refreshPtzControls(bool ptzUsable);
    void refreshDigitalZoomControls();
    void refreshPresetList();
    void emptyPresetList();
    void refreshCameraTree();

    std::unique_ptr<Ui_QMonitorPanelClass> m_pUi;
    SidePanelHost* m_pHost = nullptr;
    int m_nPressedButton = -1;
    bool m_bClickArmed = true;
    bool m_bPopupCursor = false;
    int m_updates = 0;
};
