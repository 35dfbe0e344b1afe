#include "live/panels/VPanel.h"

#include <QPainter>

namespace {
const QColor kBackground(190, 209, 231);
// Date and time texts, measured from the bottom of the window.
constexpr int kTextRise = 100;
constexpr int kTextHeight = 20;
}  // namespace

VPanel::VPanel(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("QMonitorPanelClass"));
    hide();
}

VPanel::~VPanel() = default;

int VPanel::adjustSize(int, int height)
{
    if (height <= kTop)
        return -1;
    setGeometry(0, kTop, kPanelWidth, height - kTop);
    return 0;
}

void VPanel::updateMonitorPanel()
{
    if (isHidden())
        return;
    ++m_updates;
}

void VPanel::setDateTimeText(const QString& date, const QString& time)
{
    m_date = date;
    m_time = time;
    if (isVisible())
        repaint(dateRect().united(timeRect()));
}

// In the panel's coordinates, the texts' top is the window's height less 100.
QRect VPanel::dateRect() const { return QRect(158, height() + kTop - kTextRise, 60, kTextHeight); }
QRect VPanel::timeRect() const { return QRect(230, height() + kTop - kTextRise, 54, kTextHeight); }

void VPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(13);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(dateRect(), Qt::AlignCenter, m_date);
    painter.drawText(timeRect(), Qt::AlignCenter, m_time);
}
