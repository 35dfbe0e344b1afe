// The camera tree's answers to the pointer and the keys: the live form's
// press and double-click reports, the playback form's check rules, the
// checked camera and reset.
//
// Playback form: the chosen camera moves with the current item, by pointer
// or by arrow keys (current-item rule); stepping onto the root or a recorder
// item keeps the last camera checked until another camera becomes current.
// Tab and Shift+Tab walk over the cameras on their way out of the tree
// without moving the check.
// A click on the box of the camera that has just become current would turn
// over the check that the current-item rule has just set; the click rule
// sets it again (pending check item, cleared on every mouse release). So at
// most one camera is checked, and clicking the box of the current, checked
// camera unchecks it.
// The tree does not make an item current when the press lands on its check
// box (the box takes the press); a press on another camera's box therefore
// makes that camera current first, or the click would check a second one.
#include "live/panels/QCameraPage.h"

#include "live/panels/CameraTreeItems.h"
#include "widgets/panel/QPanelTreeWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>

using namespace cameratree;

namespace {

bool isEnabledItem(const QTreeWidgetItem* item) { return item && item->flags().testFlag(Qt::ItemIsEnabled); }

void uncheck(QTreeWidgetItem* item)
{
    if (isChecked(item))
        item->setCheckState(0, Qt::Unchecked);
}

bool isActivationKey(const QKeyEvent* key, bool checkable)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || (checkable && key->key() == Qt::Key_Space);
}

}  // namespace

// ---- live form ----

void QCameraPage::cameraTreeItemPressed(QTreeWidgetItem* item, int)
{
    if (void* stream = getCameraTreeItemParam(item))
        emit cameraTreePressed(stream, false);
}

void QCameraPage::cameraTreeItemDoubleClicked(QTreeWidgetItem* item, int)
{
    if (void* stream = getCameraTreeItemParam(item))
        emit cameraTreePressed(stream, true);
}

// ---- playback form ----

// A camera without the right (disabled) is never checked by this rule: it
// could otherwise be made current by a fill and be chosen for a search.
void QCameraPage::cameraTreeCurrentItemChanged(QTreeWidgetItem* cur, QTreeWidgetItem* pre)
{
    // Tab and Shift+Tab pass over the cameras on their way through the
    // tree and leave the check where it is.
    if (m_tree->walkingByTab())
        return;
    if (hasCheckBox(cur)) {
        uncheck(pre);
        if (m_rememberedCheckedItem) {
            if (m_rememberedCheckedItem != cur)
                uncheck(m_rememberedCheckedItem);
            m_rememberedCheckedItem = nullptr;
        }
        if (cur->checkState(0) == Qt::Unchecked && isEnabledItem(cur)) {
            m_pendingCheckItem = cur;
            cur->setCheckState(0, Qt::Checked);
        }
    } else if (isChecked(pre)) {
        m_rememberedCheckedItem = pre;
    }
    emit cameraTreeItemChecked();
}

void QCameraPage::cameraTreeItemClicked(QTreeWidgetItem* item, int)
{
    if (!isCamera(item))
        return;
    if (item == m_pendingCheckItem && hasCheckBox(item) && item->checkState(0) != Qt::Checked && isEnabledItem(item)) {
        item->setCheckState(0, Qt::Checked);
        m_pendingCheckItem = nullptr;
    }
    if (isChecked(item))
        uncheckAllBut(item);
    emit cameraTreeItemChecked();
}

void QCameraPage::cameraTreeMouseRelease(QMouseEvent*) { m_pendingCheckItem = nullptr; }

void QCameraPage::uncheckAllBut(const QTreeWidgetItem* kept)
{
    for (int r = 0; r < m_root->childCount(); ++r) {
        QTreeWidgetItem* recorder = m_root->child(r);
        for (int c = 0; c < recorder->childCount(); ++c) {
            if (recorder->child(c) != kept)
                uncheck(recorder->child(c));
        }
    }
}

// A left press on a camera that is not current makes it current before the
// tree (or the camera's check box) sees the press.
void QCameraPage::pressOnViewport(const QMouseEvent* press)
{
    if (press->button() != Qt::LeftButton)
        return;
    QTreeWidgetItem* item = m_tree->itemAt(press->position().toPoint());
    if (isCamera(item) && isEnabledItem(item) && item != m_tree->currentItem())
        m_tree->setCurrentItem(item);
}

QTreeWidgetItem* QCameraPage::checkedCamera() const
{
    if (!m_tree)
        return nullptr;
    for (int r = 0; r < m_root->childCount(); ++r) {
        QTreeWidgetItem* recorder = m_root->child(r);
        for (int c = 0; c < recorder->childCount(); ++c) {
            if (isChecked(recorder->child(c)))
                return recorder->child(c);
        }
    }
    return nullptr;
}

int QCameraPage::getCameraTreeCheckedIndex() const
{
    QTreeWidgetItem* camera = checkedCamera();
    if (!camera)
        return -1;
    bool stored = false;
    const int channel = camera->data(0, kChannelRole).toInt(&stored);
    return stored ? channel : camera->parent()->indexOfChild(camera);
}

// Tab walks the cameras on its way through the tree and leaves the current
// item wherever it went out; the tree taking the focus again starts from
// the ticked camera, so that Up and Down move the tick from the camera the
// operator chose.
void QCameraPage::startFromTheTickedCamera()
{
    QTreeWidgetItem* ticked = checkedCamera();
    if (ticked && ticked != m_tree->currentItem())
        makeCurrent(ticked);
}

void QCameraPage::reset()
{
    if (m_tree)
        uncheckAllBut(nullptr);
    m_firstFillPending = true;
}

// ---- keys ----

bool QCameraPage::eventFilter(QObject* watched, QEvent* event)
{
    if (m_checkable && watched == m_tree && event->type() == QEvent::FocusIn)
        startFromTheTickedCamera();
    if (watched == m_tree && event->type() == QEvent::KeyPress
        && isActivationKey(static_cast<QKeyEvent*>(event), m_checkable) && activateCurrent())
        return true;
    if (m_checkable && m_tree && watched == m_tree->viewport() && event->type() == QEvent::MouseButtonPress)
        pressOnViewport(static_cast<QMouseEvent*>(event));
    return QBasePage::eventFilter(watched, event);
}

// Return on a camera: the live form reports it as a press and a double click
// do; the playback form turns its check over as a click on its box does.
// False (the key goes on to the tree) on the root and the recorder items.
bool QCameraPage::activateCurrent()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!isCamera(item))
        return false;
    if (!m_checkable) {
        if (void* stream = streamOf(item)) {
            emit cameraTreePressed(stream, false);
            emit cameraTreePressed(stream, true);
        }
        return true;
    }
    if (!hasCheckBox(item) || !isEnabledItem(item))
        return true;
    m_pendingCheckItem = nullptr;
    item->setCheckState(0, isChecked(item) ? Qt::Unchecked : Qt::Checked);
    if (isChecked(item))
        uncheckAllBut(item);
    emit cameraTreeItemChecked();
    return true;
}
