/*
 * Paints a button as a cut-out of its panel's skin. Enter, leave and hide events keep the hover
 * flag, visualState combines it with the base class's enabled, checked and down states, and
 * paintEvent turns the result into a skin picture. The focus mark goes on last, over the picture.
 */
#include "widgets/panel/QPanelButton.h"

#include "widgets/panel/QBaseControlPanel.h"
#include "widgets/style/FocusMark.h"

#include <QPainter>

QPanelButton::QPanelButton(QWidget* parent, QBaseControlPanel* skin) : QAbstractButton(parent), m_skin(skin) {}

QPanelButton::~QPanelButton() = default;

void QPanelButton::setOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void QPanelButton::setBlinkedOff(bool off)
{
    // Setting the same phase again causes no repaint.
    if (m_blinkedOff == off)
        return;
    m_blinkedOff = off;
    update();
}

void QPanelButton::paintFocusMark(QPainter& painter) const
{
    // The pictures show the pointer and the checked state, never the focus.
    if (hasFocus())
        FocusMark::draw(painter, rect());
}

void QPanelButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void QPanelButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void QPanelButton::hideEvent(QHideEvent* event)
{
    // A hidden button gets no leave event; it must not come back lit.
    m_hovered = false;
    QAbstractButton::hideEvent(event);
}

// The order of the tests sets the priority: disabled hides everything else, and pressed wins over
// hover. A checked button that is held down under the pointer is therefore StateCheckedPressed.
QPanelButton::State QPanelButton::visualState() const
{
    if (!isEnabled())
        return StateDisabled;
    const bool checked = isCheckable() && isChecked();
    if (checked && isDown())
        return StateCheckedPressed;
    if (checked)
        return m_hovered ? StateCheckedHover : StateChecked;
    if (isDown())
        return StatePressed;
    return m_hovered ? StateHover : StateNormal;
}

static QBaseControlPanel::Picture skinPictureFor(QPanelButton::State state)
{
    switch (state) {
    case QPanelButton::StateHover:
        return QBaseControlPanel::MouseIn;
    case QPanelButton::StatePressed:
        return QBaseControlPanel::Pressed;
    case QPanelButton::StateChecked:
        return QBaseControlPanel::Checked;
    case QPanelButton::StateCheckedHover:
        return QBaseControlPanel::CheckedMouseIn;
    case QPanelButton::StateCheckedPressed:
        return QBaseControlPanel::CheckedPressed;
    default:
        return QBaseControlPanel::Normal;  // normal and disabled
    }
}

void QPanelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Without a skin the picture is null, and only the focus mark can be painted.
    const QPixmap& picture = m_skin ? m_skin->picture(skinPictureFor(visualState())) : QPixmap();
    // The source rectangle is the button's place within the picture: a button at (300, 200) with
    // offset (100, 50) copies from (200, 150).
    if (!m_blinkedOff && !picture.isNull())
        painter.drawPixmap(QPoint(0, 0), picture, QRect(x() - m_offsetX, y() - m_offsetY, width(), height()));
    paintFocusMark(painter);
}
