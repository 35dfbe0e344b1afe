// Filling the camera tree from records. A recorder item is found again by
// its key; only texts, states and data of the items found change, and each
// only when it differs, so a fill with the records of the last one creates,
// deletes and changes nothing.
#include "live/panels/QCameraPage.h"

#include "live/panels/CameraTreeItems.h"
#include "widgets/panel/QPanelTreeWidget.h"

#include <QIcon>

using namespace cameratree;

namespace {

void setTextIfChanged(QTreeWidgetItem* item, const QString& text)
{
    if (item->text(0) != text)
        item->setText(0, text);
}

void setDataIfChanged(QTreeWidgetItem* item, int role, const QVariant& value)
{
    if (item->data(0, role) != value)
        item->setData(0, role, value);
}

void setEnabledIfChanged(QTreeWidgetItem* item, bool enabled)
{
    const Qt::ItemFlags flags = enabled ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled;
    if (flags != item->flags())
        item->setFlags(flags);
}

void setUncheckedIfChecked(QTreeWidgetItem* item)
{
    if (isChecked(item))
        item->setCheckState(0, Qt::Unchecked);
}

}  // namespace

void QCameraPage::setCameraTreeNVRData(const std::vector<CameraTreeNVRData>& records)
{
    if (!m_tree || records.empty())
        return;
    QTreeWidgetItem* previous = m_tree->currentItem();
    for (const CameraTreeNVRData& record : records) {
        QTreeWidgetItem* recorder = recorderItemOf(record.key);
        if (!recorder)
            recorder = addRecorderItem(record);
        setTextIfChanged(recorder, record.text);
        syncCameraItems(recorder, record.cameras, &previous);
    }
    removeStaleRecorders(records, &previous);
    placeCurrentAfterFill(previous);
}

QTreeWidgetItem* QCameraPage::recorderItemOf(const QString& key) const
{
    for (int r = 0; r < m_root->childCount(); ++r) {
        QTreeWidgetItem* recorder = m_root->child(r);
        if (recorder->data(0, Qt::UserRole).toString() == key)
            return recorder;
    }
    return nullptr;
}

QTreeWidgetItem* QCameraPage::addRecorderItem(const CameraTreeNVRData& record)
{
    auto* recorder = new QTreeWidgetItem(m_root);
    recorder->setFlags(kRecorderFlags);
    recorder->setIcon(0, QIcon(QString::fromLatin1(kRecorderIcon)));
    recorder->setData(0, Qt::UserRole, record.key);
    for (const CameraTreeCameraData& camera : record.cameras)
        addCameraItem(recorder, camera);
    recorder->setExpanded(true);
    return recorder;
}

void QCameraPage::addCameraItem(QTreeWidgetItem* recorder, const CameraTreeCameraData& camera)
{
    auto* item = new QTreeWidgetItem(recorder);
    if (m_checkable) {
        item->setFlags(kPlaybackCameraFlags);
        item->setCheckState(0, Qt::Unchecked);
        setEnabledIfChanged(item, camera.enabled);
    } else {
        item->setFlags(kLiveCameraFlags);
    }
    item->setIcon(0, QIcon(QString::fromLatin1(kCameraIcon)));
}

// Every fill: the playback form's enabled state (a camera that loses the
// right loses its check too), then label, stream, channel and visibility.
void QCameraPage::updateCameraItem(QTreeWidgetItem* item, const CameraTreeCameraData& camera)
{
    if (m_checkable) {
        if (!camera.enabled)
            setUncheckedIfChecked(item);
        setEnabledIfChanged(item, camera.enabled);
    }
    setTextIfChanged(item, camera.text);
    setDataIfChanged(item, Qt::UserRole, streamValue(camera.stream));
    setDataIfChanged(item, kChannelRole, camera.channel);
    if (item->isHidden() != !camera.shown)
        item->setHidden(!camera.shown);
}

// A recorder whose channel count changed during the session: missing camera
// items are made as a new recorder item makes them; surplus ones go, so no
// item keeps the stream of a channel the window no longer has.
void QCameraPage::syncCameraItems(QTreeWidgetItem* recorder, const std::vector<CameraTreeCameraData>& cameras,
                                  QTreeWidgetItem** previous)
{
    const int count = int(cameras.size());
    while (recorder->childCount() > count)
        deleteItem(recorder->child(recorder->childCount() - 1), previous);
    for (int c = recorder->childCount(); c < count; ++c)
        addCameraItem(recorder, cameras[size_t(c)]);
    for (int c = 0; c < count; ++c)
        updateCameraItem(recorder->child(c), cameras[size_t(c)]);
}

void QCameraPage::removeStaleRecorders(const std::vector<CameraTreeNVRData>& records, QTreeWidgetItem** previous)
{
    for (int r = m_root->childCount() - 1; r >= 0; --r) {
        QTreeWidgetItem* recorder = m_root->child(r);
        const QString key = recorder->data(0, Qt::UserRole).toString();
        bool wanted = false;
        for (const CameraTreeNVRData& record : records)
            wanted = wanted || record.key == key;
        if (!wanted)
            deleteItem(recorder, previous);
    }
}

void QCameraPage::deleteItem(QTreeWidgetItem* item, QTreeWidgetItem** previous)
{
    for (QTreeWidgetItem** kept : {&m_pendingCheckItem, &m_rememberedCheckedItem, previous}) {
        if (kept && *kept && isWithin(*kept, item))
            *kept = nullptr;
    }
    delete item;
}

void QCameraPage::placeCurrentAfterFill(QTreeWidgetItem* previous)
{
    if (m_firstFillPending) {
        m_firstFillPending = false;
        if (!m_checkable)
            return;
        QTreeWidgetItem* recorder = m_root->child(0);
        QTreeWidgetItem* first = recorder ? recorder->child(0) : nullptr;
        if (!first)
            return;
        m_tree->setCurrentItem(first);
        setUncheckedIfChecked(first);
        return;
    }
    if (previous && !previous->isSelected())
        makeCurrent(previous);
}
