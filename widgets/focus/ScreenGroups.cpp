/*
 * Keeps the four groups of the current screen in one static array and moves the keyboard focus
 * between them. A request picks a group, focusTarget finds the control in it that can take the
 * focus, and a false result lets the caller try elsewhere.
 */
#include "widgets/focus/ScreenGroups.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>

namespace ScreenGroups {
namespace {

// Indexed by Group, so the order in setShown must match the enum. A group that is destroyed turns
// null by itself.
std::array<QPointer<QWidget>, 4>& groups()
{
    static std::array<QPointer<QWidget>, 4> shown;
    return shown;
}

bool takesFocus(const QWidget* control, const QWidget* group)
{
    return (control->focusPolicy() & Qt::TabFocus) && control->isVisibleTo(group) && control->isEnabled();
}

}  // namespace

QWidget* focusTarget(QWidget* group)
{
    if (!group)
        return nullptr;
    QWidget* target = group;
    while (target->focusProxy())
        target = target->focusProxy();
    if (takesFocus(target, group))
        return target;
    const QList<QWidget*> inside = group->findChildren<QWidget*>();
    // Controls with a proxy are passed over, as setFocus on them would land on another widget.
    for (QWidget* control : inside)
        if (!control->focusProxy() && takesFocus(control, group))
            return control;
    return nullptr;
}

namespace {

// Sees the key presses that the panel's controls pass on to the panel.
class EscapeToTiles : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The call to focus stands last because it moves the focus; when it fails, the panel
        // handles Escape itself.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
            && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && focus(Group::Tiles))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void leaveByEscape(QWidget* panel) { panel->installEventFilter(new EscapeToTiles(panel)); }

void setShown(QWidget* tiles, QWidget* topBar, QWidget* sidePanel, QWidget* controlBar)
{
    groups() = {tiles, topBar, sidePanel, controlBar};
}

bool focus(Group group)
{
    QWidget* widget = groups()[size_t(group)];
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    QWidget* target = focusTarget(widget);
    if (!target)
        return false;
    target->setFocus(Qt::TabFocusReason);
    return true;
}

bool leaveTiles(bool next)
{
    if (next)
        return focus(Group::TopBar);
    // Stops at the first group that takes the focus.
    return focus(Group::SidePanel) || focus(Group::ControlBar) || focus(Group::TopBar);
}

}  // namespace ScreenGroups
