#pragma once
// The camera-tree page of both side panels: a tree of the recorder's cameras
// below a root item "All cameras" and one item per recorder, filled from
// CameraTreeNVRData records. Two forms, chosen at construction:
//   live form (not checkable): pressing a camera reports its stream with
//   cameraTreePressed(stream, false), a double click with (stream, true);
//   cameras can be dragged onto tiles;
//   playback form (checkable): each camera has a check box and at most one
//   camera is checked; the check follows the current item, and every change
//   is reported with cameraTreeItemChecked().
// Keyboard: the tree takes the focus by Tab; arrows and Tab move the current
// item (Tab leaves the tree after its last item, Shift+Tab before its
// first); in the playback form the tree taking the focus makes the ticked
// camera current, wherever Tab left the current item; Return on a camera reports it like a double click (live form) or
// turns its check over (playback form, Space too).
// GUI thread only.
//
// Split by concern:
//   QCameraPage.cpp        construction, tree settings, texts, queries, selection
//   QCameraPageFill.cpp    filling from records
//   QCameraPageInput.cpp   presses, clicks, the check rules, keys, reset

#include "live/panels/CameraTreeData.h"
#include "live/panels/QBasePage.h"

#include <vector>

class QMouseEvent;
class QPanelTreeWidget;
class QTreeWidgetItem;

class QCameraPage : public QBasePage {
    Q_OBJECT
public:
    QCameraPage(QWidget* parent, bool checkable);
    ~QCameraPage() override;

    // Builds the tree and connects the signals, to the owner's slot
    // cameraTreePressed(void*, bool) (live form) or cameraTreeItemChecked()
    // (playback form) where the owner has it. 0, or -1 when the tree cannot
    // be made.
    int init(QWidget* owner) override;
    void retranslateUi() override;

    // Adds, updates and removes recorder and camera items; nothing for no
    // records. Records equal to the last ones change nothing.
    void setCameraTreeNVRData(const std::vector<CameraTreeNVRData>& records);
    // Makes the camera of that stream current; null makes the root current;
    // a stream no camera carries changes nothing.
    void setCameraTreeSelectedItem(void* stream);
    // The stream of a camera item; null for no item, the root or a recorder.
    void* getCameraTreeItemParam(QTreeWidgetItem* item) const;
    void* getCameraTreeCurrentParam() const;
    // The channel index of the first checked camera, or -1.
    int getCameraTreeCheckedIndex() const;
    // Unchecks every camera (no signal); the next fill counts as the first.
    void reset();

    bool isCheckable() const { return m_checkable; }
    // The tree, for the owner's focus chain; null before init.
    QPanelTreeWidget* tree() const { return m_tree; }

signals:
    void cameraTreePressed(void* stream, bool doubleclicked);
    void cameraTreeItemChecked();

protected:
    void paintEvent(QPaintEvent*) override {}
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void cameraTreeItemPressed(QTreeWidgetItem* item, int column);
    void cameraTreeItemDoubleClicked(QTreeWidgetItem* item, int column);
    void cameraTreeItemClicked(QTreeWidgetItem* item, int column);
    void cameraTreeCurrentItemChanged(QTreeWidgetItem* cur, QTreeWidgetItem* pre);
    void cameraTreeMouseRelease(QMouseEvent* event);

private:
    void applyTreeSettings();
    void connectForm(QWidget* owner);
    // Filling.
    QTreeWidgetItem* recorderItemOf(const QString& key) const;
    QTreeWidgetItem* addRecorderItem(const CameraTreeNVRData& record);
    void addCameraItem(QTreeWidgetItem* recorder, const CameraTreeCameraData& camera);
    void updateCameraItem(QTreeWidgetItem* item, const CameraTreeCameraData& camera);
    void syncCameraItems(QTreeWidgetItem* recorder, const std::vector<CameraTreeCameraData>& cameras,
                         QTreeWidgetItem** previous);
    void removeStaleRecorders(const std::vector<CameraTreeNVRData>& records, QTreeWidgetItem** previous);
    // Deletes item after forgetting every pointer into it.
    void deleteItem(QTreeWidgetItem* item, QTreeWidgetItem** previous);
    void placeCurrentAfterFill(QTreeWidgetItem* previous);
    void makeCurrent(QTreeWidgetItem* item);
    // Pointer and keys.
    void uncheckAllBut(const QTreeWidgetItem* kept);
    void pressOnViewport(const QMouseEvent* press);
    bool activateCurrent();
    // The first checked camera, or null.
    QTreeWidgetItem* checkedCamera() const;
    // Playback form: the ticked camera becomes the current item.
    void startFromTheTickedCamera();

    QPanelTreeWidget* m_tree = nullptr;
    QTreeWidgetItem* m_root = nullptr;
    QTreeWidgetItem* m_pendingCheckItem = nullptr;
    QTreeWidgetItem* m_rememberedCheckedItem = nullptr;
    bool m_checkable;
    bool m_firstFillPending = true;
};
