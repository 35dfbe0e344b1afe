#pragma once
#include <QList>

class CKbMsFilter;
class QEvent;
class QObject;
class QWidget;

// Key navigation and hover focus of the on-screen keyboards. Their filters
// all belong to focus group 2, so the screen under a keyboard is deaf while
// it is up.
namespace KeyboardNavigation {

constexpr int kFocusGroup = 2;
constexpr int kTableSize = 104;

// The targets of the four arrows, Tab and Shift+Tab; null means blocked.
// Shift+Tab runs the Tab cycle backwards, so it never leaves the keyboard.
struct Links {
    QWidget* up;
    QWidget* down;
    QWidget* left;
    QWidget* right;
    QWidget* tab;
    QWidget* backtab;
};

// Makes the filter of owner (Return and Enter pressed as Space), installs it
// and registers links.
CKbMsFilter* makeFilter(QWidget* owner, bool swallowBlockedArrows, const Links& links);
// Points the key of a registered filter at a new target (null: blocked).
void relink(CKbMsFilter* filter, int qtKey, QWidget* target);

// Hover focus: for the watched widget (a line edit or a widget whose class is
// exactly QPushButton) the pointer entering gives it the keyboard focus and
// the pointer leaving takes the focus away. The event is never eaten.
void followHover(QObject* watched, QEvent* event);

}  // namespace KeyboardNavigation
