#pragma once

class QWidget;

// The groups of controls of the screen shown and the keys that lead from
// one to another, so that no group holds the keyboard for good: Tab and the
// arrows go round inside a panel, Escape leaves any panel for the tiles,
// and from the tiles Tab leads to the control bar at the top and Shift+Tab
// to the side panel (or, without one, the screen's own control bar).
//
// The screen that is shown names its groups; the panels and the screen ask
// here where a key leads. GUI thread only.
namespace ScreenGroups {
enum class Group { Tiles, TopBar, SidePanel, ControlBar };

// The groups of the screen now shown; null for a group it does not have.
void setShown(QWidget* tiles, QWidget* topBar, QWidget* sidePanel, QWidget* controlBar);
// Where the focus given to group lands: the end of its focus proxies, or
// where that takes no focus (a stack of pages, a disabled button), the
// group's first shown and enabled control that does; null when no control
// of the group takes the focus.
QWidget* focusTarget(QWidget* group);
// Gives the group the keyboard focus when it is named, shown and enabled
// and a control of it takes the focus; false when it could not.
bool focus(Group group);
// Escape pressed anywhere in panel, and left unused by the control that
// has the focus, gives the focus to the tiles.
void leaveByEscape(QWidget* panel);
// Tab (next) or Shift+Tab from the tiles: the top bar, or the side panel,
// else the control bar. False when no group took the focus.
bool leaveTiles(bool next);
}  // namespace ScreenGroups
