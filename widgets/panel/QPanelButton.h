#pragma once
#include <QAbstractButton>

class QBaseControlPanel;
class QPainter;

// A flat button without text that paints, for its state, the rectangle
// under itself cut out of the matching picture of its panel's skin.
class QPanelButton : public QAbstractButton {
    Q_OBJECT
public:
    // Visual states, shared with the strip buttons (their frame order).
    enum State {
        StateNormal,
        StateHover,
        StatePressed,
        StateChecked,
        StateCheckedHover,
        StateCheckedPressed,
        StateDisabled,
        StateCount
    };

    QPanelButton(QWidget* parent, QBaseControlPanel* skin);
    ~QPanelButton() override;

    // Position of the skin pictures' origin in the parent's coordinates.
    void setOffset(int x, int y);
    bool isHovered() const { return m_hovered; }
    // The state the button shows now (checked only counts when checkable).
    State visualState() const;
    // A blinking button in its dark phase while it has the focus: it stays
    // shown, takes keys and keeps the focus, but paints no picture of its
    // own (only the focus mark), so it still blinks to the eye.
    void setBlinkedOff(bool off);
    bool isBlinkedOff() const { return m_blinkedOff; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    QBaseControlPanel* m_skin;
    int m_offsetX = 0;
    int m_offsetY = 0;

    // Paints the focus mark over what was painted while it has the focus.
    void paintFocusMark(QPainter& painter) const;

private:
    bool m_hovered = false;
    bool m_blinkedOff = false;
};
