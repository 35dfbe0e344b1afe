#pragma once
// The items of a camera tree and what they hold. The tree has one top-level
// item, the root; the recorder items are the root's children and the camera
// items are a recorder item's children, in channel order.
//   root      display "All cameras", icon Tree_Systems.png
//   recorder  display the recorder's name, icon Tree_System.png, user role the key
//   camera    display its label, icon Tree_Camera.png, user role the stream
//             pointer as a 64-bit integer, channel role the channel index,
//             check state in the playback form

#include <QTreeWidgetItem>
#include <QtGlobal>

namespace cameratree {

constexpr int kChannelRole = Qt::UserRole + 1;

// Item flags: root and recorder 33; camera 37 in the live form, 49 in the
// playback form when created.
constexpr Qt::ItemFlags kRecorderFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kLiveCameraFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
constexpr Qt::ItemFlags kPlaybackCameraFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

inline const char* const kRootIcon = ":/res/res/monitor/Tree_Systems.png";
inline const char* const kRecorderIcon = ":/res/res/monitor/Tree_System.png";
inline const char* const kCameraIcon = ":/res/res/monitor/Tree_Camera.png";

// The root and the recorder items: no parent, or the root as parent.
inline bool isCamera(const QTreeWidgetItem* item) { return item && item->parent() && item->parent()->parent(); }

inline bool hasCheckBox(const QTreeWidgetItem* item) { return item && item->data(0, Qt::CheckStateRole).isValid(); }

inline bool isChecked(const QTreeWidgetItem* item) { return hasCheckBox(item) && item->checkState(0) == Qt::Checked; }

inline void* streamOf(const QTreeWidgetItem* item)
{
    return reinterpret_cast<void*>(quintptr(item->data(0, Qt::UserRole).toULongLong()));
}

inline qulonglong streamValue(void* stream) { return qulonglong(reinterpret_cast<quintptr>(stream)); }

// item is doomed or lies below it.
inline bool isWithin(const QTreeWidgetItem* item, const QTreeWidgetItem* doomed)
{
    for (; item; item = item->parent()) {
        if (item == doomed)
            return true;
    }
    return false;
}

}  // namespace cameratree
