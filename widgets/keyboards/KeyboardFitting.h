#pragma once
#include "widgets/style/DesignScaler.h"

class QWidget;

// Fits an on-screen keyboard's 1920x1080 design to its parent: the frame
// takes the parent's size, the recorded widgets are rescaled on smaller
// parents, and on larger ones the panel is centred. Each fitting is written
// to the debug log under the keyboard's unit name.
class KeyboardFitting {
public:
    // How the debug-log line reads after the unit name.
    enum class LogStyle { Colon, Comma };

    KeyboardFitting(const char* unitName, LogStyle logStyle) : m_unitName(unitName), m_logStyle(logStyle) {}

    void setPanel(QWidget* panel) { m_panel = panel; }
    // Records the widget's design geometry and font.
    void record(QWidget* widget) { m_scaler.record(widget); }
    // Gives the shared no-focus-rectangle style to every recorded widget whose
    // class is exactly QPushButton.
    void styleRecordedButtons() const;
    // Lays frame and the recorded widgets out for a parent of w x h.
    void fit(QWidget* frame, int w, int h);

    // The size a keyboard takes from its parent: the parent's, or the design
    // size without a parent.
    static QSize parentSize(const QWidget* parent);

    QSize appliedSize() const { return QSize(m_width, m_height); }
    const QList<QWidget*>& recorded() const { return m_scaler.widgets(); }

private:
    const char* m_unitName;
    LogStyle m_logStyle;
    QWidget* m_panel = nullptr;
    int m_width = 1920;
    int m_height = 1080;
    DesignScaler m_scaler;
};
