// "camera-tree": the camera-tree page on its own, the live form beside the
// playback form, filled with the records of a recorder of 16 channels of
// which channel 3 is not configured and channel 5 is not allowed; the
// playback form has its second camera chosen. In the language being rendered.
#include "ScreenMakers.h"

#include "live/panels/CameraTreeRecords.h"
#include "live/panels/QCameraPage.h"
#include "widgets/panel/QPanelTreeWidget.h"

#include <QColor>
#include <QPalette>

namespace {

constexpr int kChannels = 16;
constexpr int kPageWidth = 282;
constexpr int kPageHeight = 420;
constexpr int kGap = 12;

std::vector<CameraTreeNVRData> sampleRecords(CameraTreeKind kind)
{
    CameraTreeNVRData record;
    record.text = QStringLiteral("NVR-A");
    record.key = QStringLiteral("192.168.1.20");
    for (int channel = 0; channel < kChannels; ++channel) {
        CameraTreeChannelFacts facts;
        facts.name = QStringLiteral("Camera %1").arg(channel + 1, 2, 10, QLatin1Char('0'));
        facts.unconfigured = channel == 2;
        facts.right = channel != 4;
        facts.listed = true;
        record.cameras.push_back(makeCameraTreeCamera(kind, channel, facts));
    }
    return {record};
}

QCameraPage* addPage(QWidget* sheet, bool checkable, int x)
{
    auto* page = new QCameraPage(nullptr, checkable);
    if (page->init(sheet) != 0) {
        delete page;
        return nullptr;
    }
    page->setParent(sheet);
    page->setGeometry(x, kGap, kPageWidth, kPageHeight);
    page->setCameraTreeNVRData(sampleRecords(checkable ? CameraTreeKind::Playback : CameraTreeKind::Live));
    return page;
}

QWidget* makeCameraTree(QWidget* parent, QSize)
{
    auto* sheet = new QWidget(parent);
    sheet->setGeometry(0, 0, 2 * kPageWidth + 3 * kGap, kPageHeight + 2 * kGap);
    sheet->setAutoFillBackground(true);
    QPalette palette = sheet->palette();
    palette.setColor(QPalette::Window, QColor(30, 40, 56));
    sheet->setPalette(palette);
    QCameraPage* live = addPage(sheet, false, kGap);
    QCameraPage* playback = addPage(sheet, true, 2 * kGap + kPageWidth);
    if (!live || !playback)
        return nullptr;
    QTreeWidget* tree = playback->tree();
    tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(1));
    return sheet;
}

[[maybe_unused]] const bool registered = ScreenMakers::add("camera-tree", makeCameraTree);

}  // namespace
