#pragma once

class QWidget;

// Draws the program's focus mark (FocusMark) over a control while it has
// the keyboard focus, where the control's style sheet or the toolkit's
// style shows the focus faintly or not at all (combo boxes, sliders, check
// boxes, tables, dialog buttons). The mark is drawn after the control has
// painted itself; for a scroll area (a table) over its viewport.
namespace FocusMarkPainter {
void install(QWidget* control);
}
