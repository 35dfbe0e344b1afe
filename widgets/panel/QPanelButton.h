#pragma once
#include <QAbstractButton>

class QBaseControlPanel;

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

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    QBaseControlPanel* m_skin;
    int m_offsetX = 0;
    int m_offsetY = 0;

private:
    bool m_hovered = false;
};
