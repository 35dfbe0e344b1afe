#include "playback/panels/PHPanel.h"

#include "playback/panels/PlaybackPanelLayout.h"

#include <QPainter>
#include <QSlider>

namespace {
constexpr int kTimeSliderInset = 8;
constexpr int kTimeSliderHeight = 18;
constexpr int kSpeedSliderWidth = 150;
constexpr int kSpeedSliderHeight = 20;
constexpr int kSpeedSteps = 4;
}

PHPanel::PHPanel(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("QPlaybackHPanelClass"));
    setFocusPolicy(Qt::StrongFocus);
}

PHPanel::~PHPanel() = default;

int PHPanel::adjustSize(int width, int height)
{
    m_windowWidth = width;
    m_windowHeight = height;
    if (!m_timeSlider) {
        m_timeSlider = new QSlider(Qt::Horizontal, this);
        m_timeSlider->setObjectName(QStringLiteral("TimeSlider"));
        m_speedSlider = new QSlider(Qt::Horizontal, this);
        m_speedSlider->setObjectName(QStringLiteral("SpeedSlider"));
        m_speedSlider->setRange(0, kSpeedSteps);
        connect(m_timeSlider, &QSlider::sliderPressed, this, &PHPanel::controlPHPanelTimeSliderPressed);
        connect(m_timeSlider, &QSlider::sliderReleased, this, &PHPanel::controlPHPanelTimeSliderReleased);
        connect(m_timeSlider, &QSlider::sliderMoved, this, &PHPanel::controlPHPanelTimeSliderMoved);
        connect(m_timeSlider, &QSlider::actionTriggered, this, &PHPanel::controlPHPanelTimeSliderActionTriggered);
        connect(m_speedSlider, &QSlider::sliderPressed, this, &PHPanel::controlPHPanelSpeedSliderPressed);
        connect(m_speedSlider, &QSlider::sliderReleased, this, &PHPanel::controlPHPanelSpeedSliderReleased);
        connect(m_speedSlider, &QSlider::actionTriggered, this, &PHPanel::controlPHPanelSpeedSliderActionTriggered);
    }
    place();
    return 0;
}

void PHPanel::adjustWithVPanel()
{
    m_besidePanel = true;
    place();
}

void PHPanel::adjustWithoutVPanel()
{
    m_besidePanel = false;
    place();
}

void PHPanel::place()
{
    const int left = m_besidePanel ? kPlaybackPanelWidth : 0;
    setGeometry(left, m_windowHeight - kBarHeight, m_windowWidth - left, kBarHeight);
    if (!m_timeSlider)
        return;
    m_timeSlider->setGeometry(kTimeSliderInset, 2, width() - 2 * kTimeSliderInset, kTimeSliderHeight);
    m_speedSlider->setGeometry((width() - kSpeedSliderWidth) / 2, kTimeSliderHeight + 12, kSpeedSliderWidth,
                               kSpeedSliderHeight);
}

void PHPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, width(), height(), QPixmap(QStringLiteral(":/res/res/playback/PL_bar.png")));
}
