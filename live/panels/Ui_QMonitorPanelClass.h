#pragma once
// The side panel's layout: it makes the camera page (in a stacked widget),
// the 18 pad buttons and the preset list once, places them for the live
// window's height on every setupUi, paints the pad, the logo and the
// clock, gives each control a key filter and keeps the keyboard ring over
// the controls that are shown and enabled. The panel (VPanel) owns one.

#include "live/panels/CameraTreeData.h"
#include "live/panels/VPanelButtons.h"
#include "live/panels/VPanelGeometry.h"
#include "widgets/panel/QBaseControlPanel.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class CKbMsFilter;
class QCameraPage;
class QPanelButton;
class QPanelComboBox;
class QStackedWidget;
class QWidget;

class Ui_QMonitorPanelClass : public QBaseControlPanel {
public:
    Ui_QMonitorPanelClass();
    ~Ui_QMonitorPanelClass();

    // How the panel hears its controls: called once for each control made
    // (every laid-out button, and the preset list).
    struct Wiring {
        std::function<void(QPanelButton*)> button;
        std::function<void(QPanelComboBox*)> presetList;
    };

    // Builds or re-places everything for a live window of that size; the
    // camera page connects itself to the panel. 0, or -1 when a widget could
    // not be made (what was made stays).
    int setupUi(QWidget* panel, const Wiring& wiring, int width, int height);
    // The geometry for that size (the width is not used).
    void adjustLayout(int width, int height);
    void retranslateUi(QWidget* panel);
    void paint(QWidget* panel);
    void setKeyboardControlOrder();

    // These act on laid-out buttons only; the first two only on a change.
    void setButtonVisible(int index, bool visible);
    void setButtonChecked(int index, bool checked);
    void setButtonTooltip(int index, bool checked);
    void setComboboxMaxVisibleItems(int count);
    // Refills the preset list; no items: one disabled item "None".
    void setComboboxItems(const QStringList& items, int current);
    void setDateTimeText(const QString& date, const QString& time);
    void setCameraTreeNVRData(const std::vector<CameraTreeNVRData>& records);
    void setCameraTreeSelectedItem(void* stream);
    void* getCameraTreeCurrentParam() const;
    // The panel holds no CPU slider: nothing to set, position 1.
    void setCpuSliderValue(int) {}
    int getCpuSliderPosition() const { return 1; }

    QPanelButton* button(int index) const { return m_pButton[size_t(index)]; }
    QPanelComboBox* presetComboBox() const { return m_pPresetComboBox; }
    QCameraPage* cameraPage() const { return m_pCameraPage; }
    QStackedWidget* controlPages() const { return m_pControlPages; }
    // The control at a position of the keyboard ring (0..18).
    QWidget* ringControl(int position) const;
    CKbMsFilter* keyFilter(int position) const { return m_pKbFilter[size_t(position)].get(); }
    const VPanelGeometry& geometry() const { return m_geometry; }
    const QString& dateText() const { return m_strDate; }
    const QString& timeText() const { return m_strTime; }

private:
    bool createPages(QWidget* panel);
    bool makeComboBox(QWidget* panel, const Wiring& wiring);
    bool makeButtons(QWidget* panel, const Wiring& wiring);
    bool makeKeyFilters();

    std::array<QPanelButton*, VPanelButtons::kButtonCount> m_pButton{};
    QPanelComboBox* m_pPresetComboBox = nullptr;
    QCameraPage* m_pCameraPage = nullptr;
    QStackedWidget* m_pControlPages = nullptr;
    std::array<std::unique_ptr<CKbMsFilter>, VPanelButtons::kControlCount> m_pKbFilter;
    VPanelGeometry m_geometry;
    int m_nPanelHeight = 0;
    QPixmap m_Logo;
    QString m_strDate;
    QString m_strTime;
};
