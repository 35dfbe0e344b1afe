/*
 * Builds the playback bar's controls on first use and from then on only moves, relabels and
 * switches them. setupUi computes the layout, makes sliders and buttons, then chains them with key
 * filters; the two adjust methods start from that stored layout, so they need setupUi first. The
 * wiring callbacks hand new controls, all but the snapshot button, to the caller. The enable,
 * check and show setters compare with the widget's state before they act, and they leave the key
 * ring alone: setKeyboardControlOrder has to be called for that.
 */
#include "playback/panels/Ui_QPlaybackHPanelClass.h"

#include "core/DebugLog.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/focus/ControlRing.h"
#include "widgets/panel/PanelCursors.h"
#include "widgets/panel/QPanelButton_V2.h"
#include "widgets/panel/QPanelStyle.h"
#include "widgets/style/FocusMarkPainter.h"
#include "widgets/style/StyleByName.h"

#include <QCoreApplication>
#include <QPainter>
#include <QSlider>

namespace {

constexpr int kPlaybackBarFocusGroup = 1;
constexpr int kTimeSliderSingleStep = 10;
constexpr int kTimeSliderPageStep = 60;
constexpr int kSpeedCaptionPointSize = 13;
constexpr int kRingSpeedSliderPosition = 6;

// Translates at the moment of the call, so a language change needs retranslateUi to replace
// tooltips already set.
QString playbackButtonTooltip(int index, bool checked)
{
    const PHPanelButtonRow& row = PHPanelButtons::row(index);
    return QCoreApplication::translate(PHPanelButtons::kTooltipContext,
                                       checked ? row.checkedTooltip : row.normalTooltip);
}

}  // namespace

Ui_QPlaybackHPanelClass::Ui_QPlaybackHPanelClass()
{
    picture(Background) = QPixmap(QStringLiteral(":/res/res/playback/PL_bar.png"));
}

Ui_QPlaybackHPanelClass::~Ui_QPlaybackHPanelClass()
{
    // The filters were made for these controls, so they go before them. Deleting a child also
    // takes it off the bar's list, so the bar does not delete it again, provided the form goes
    // while the bar's children still live.
    for (auto& filter : m_pKbFilter)
        filter.reset();
    for (QPanelButton_V2*& button : m_pButton) {
        delete button;
        button = nullptr;
    }
    delete m_pTimeSlider;
    m_pTimeSlider = nullptr;
    delete m_pSpeedSlider;
    m_pSpeedSlider = nullptr;
}

// Can be called again for a new size: what exists is kept and only placed anew. It places
// everything for the bar beside the search panel, so a bar at full width needs adjustWithoutVPanel
// after it.
int Ui_QPlaybackHPanelClass::setupUi(QWidget* bar, const Wiring& wiring, int width, int height)
{
    m_nScreenWidth = width;
    m_layout = PHPanelGeometry::compute(width);
    const int barX = PHPanelGeometry::kSearchPanelWidth;
    const int barY = height - m_layout.barHeight;
    bar->setGeometry(barX, barY, m_layout.barWidth, m_layout.barHeight);
    DebugOutput("whole phapnel size: %d %d %d %d\n", barX, barY, m_layout.barWidth, m_layout.barHeight);
    makeSliders(bar, wiring);
    makeButtons(bar, wiring);
    if (!m_pTimeSlider || !m_pSpeedSlider || !m_pButton[PHPanelButton::Play])
        return -1;
    bar->setFocusProxy(m_pButton[PHPanelButton::Play]);
    // The filters take the control pointers from ringControl, so sliders and buttons must exist by
    // now.
    makeKeyFilters();
    retranslateUi(bar);
    return 0;
}

void Ui_QPlaybackHPanelClass::makeSliders(QWidget* bar, const Wiring& wiring)
{
    if (!m_pTimeSlider) {
        m_pTimeSlider = new QSlider(Qt::Horizontal, bar);
        m_pTimeSlider->setObjectName(QString::fromLatin1(PHPanelButtons::kTimeSliderName));
        m_pTimeSlider->setFont(bar->font());
        m_pTimeSlider->setStyle(QPanelStyle::instance());
        m_pTimeSlider->setFocusPolicy(Qt::StrongFocus);
        FocusMarkPainter::install(m_pTimeSlider);
        m_pTimeSlider->setRange(0, 100);
        m_pTimeSlider->setValue(0);
        m_pTimeSlider->setSingleStep(kTimeSliderSingleStep);
        m_pTimeSlider->setPageStep(kTimeSliderPageStep);
        m_pTimeSlider->show();
        // The callback comes after the starting range and value, so connections it makes do not
        // hear those being set.
        if (wiring.timeSlider)
            wiring.timeSlider(m_pTimeSlider);
    }
    m_pTimeSlider->setGeometry(m_layout.timeSlider);
    if (!m_pSpeedSlider) {
        m_pSpeedSlider = new QSlider(Qt::Horizontal, bar);
        m_pSpeedSlider->setObjectName(QString::fromLatin1(PHPanelButtons::kSpeedSliderName));
        m_pSpeedSlider->setFont(bar->font());
        QStyle* style = createStyleByName("Cleanlooks");
        // setStyle does not take ownership, so the slider is made the style's parent and deletes
        // it; the time slider's shared style instance must not get such a parent.
        style->setParent(m_pSpeedSlider);
        m_pSpeedSlider->setStyle(style);
        m_pSpeedSlider->setTickPosition(QSlider::TicksBelow);
        m_pSpeedSlider->setStyleSheet(QStringLiteral("background-image: url(:/res/res/playback/speed.png);"));
        m_pSpeedSlider->setFocusPolicy(Qt::StrongFocus);
        FocusMarkPainter::install(m_pSpeedSlider);
        m_pSpeedSlider->setRange(0, PHPanelButtons::kForwardSpeedSteps);
        m_pSpeedSlider->setValue(0);
        m_pSpeedSlider->setSingleStep(1);
        m_pSpeedSlider->setPageStep(1);
        m_pSpeedSlider->show();
        if (wiring.speedSlider)
            wiring.speedSlider(m_pSpeedSlider);
    }
    m_pSpeedSlider->setGeometry(m_layout.speedSlider);
}

void Ui_QPlaybackHPanelClass::makeButtons(QWidget* bar, const Wiring& wiring)
{
    for (int i = 0; i < PHPanelButton::Count; ++i) {
        const PHPanelButtonRow& row = PHPanelButtons::row(i);
        const QRect& r = m_layout.button[size_t(i)];
        // A reference to the array slot, so the new button is stored in the member at once.
        QPanelButton_V2*& button = m_pButton[size_t(i)];
        if (!button) {
            button = new QPanelButton_V2(bar, this);
            button->setObjectName(QString::fromLatin1(row.name));
            button->setImagePath(row.image, row.width, row.height);
            // The snapshot button exists but stays hidden, unwired and, below, zero in size.
            if (i == PHPanelButton::Snapshot) {
                button->hide();
            } else {
                button->setFont(bar->font());
                button->setCursor(PanelCursors::hand());
                button->setCheckable(row.checkable);
                button->setVisible(row.shownAtStart);
                if (wiring.button)
                    wiring.button(button);
            }
        }
        if (i == PHPanelButton::Snapshot)
            button->setGeometry(r.x(), r.y(), 0, 0);
        else
            button->setGeometry(r);
    }
}

void Ui_QPlaybackHPanelClass::makeKeyFilters()
{
    // Position 11 wraps to (11 + 1) % 12 = 0, so the last button leads back to the time slider.
    for (int k = 0; k < kRingSize; ++k) {
        if (!m_pKbFilter[size_t(k)])
            m_pKbFilter[size_t(k)] =
                ControlRing::makeFilter(ringControl(k), ringControl((k + 1) % kRingSize), kPlaybackBarFocusGroup);
    }
}

QWidget* Ui_QPlaybackHPanelClass::ringControl(int position) const
{
    if (position == 0)
        return m_pTimeSlider;
    if (position == kRingSpeedSliderPosition)
        return m_pSpeedSlider;
    // Positions after the speed slider skip two sliders, those before it one: 5 gives button 4, 7
    // gives button 5 and 11 gives button 9.
    return m_pButton[size_t(position < kRingSpeedSliderPosition ? position - 1 : position - 2)];
}

void Ui_QPlaybackHPanelClass::placeRightGroup(int offset)
{
    for (int i = PHPanelButton::DigitalZoom; i <= PHPanelButton::Audio; ++i) {
        if (QPanelButton_V2* button = m_pButton[size_t(i)]) {
            const QRect& r = m_layout.button[size_t(i)];
            // Counted from the stored layout, not from the present place, so repeated calls do not
            // add up.
            button->move(r.x() + offset, r.y());
        }
    }
}

void Ui_QPlaybackHPanelClass::adjustWithVPanel(QWidget* bar)
{
    bar->setGeometry(PHPanelGeometry::kSearchPanelWidth, bar->y(), m_layout.barWidth, m_layout.barHeight);
    placeRightGroup(0);
    if (m_pTimeSlider)
        m_pTimeSlider->setGeometry(m_layout.timeSlider);
}

// The bar starts further left by the search panel's width and the right group moves right by the
// same amount, so that group keeps its place in the window while the other buttons go left with
// the bar.
void Ui_QPlaybackHPanelClass::adjustWithoutVPanel(QWidget* bar)
{
    bar->setGeometry(0, bar->y(), m_nScreenWidth, m_layout.barHeight);
    placeRightGroup(PHPanelGeometry::kSearchPanelWidth);
    if (m_pTimeSlider)
        m_pTimeSlider->setGeometry(0, 0, m_nScreenWidth, PHPanelGeometry::kTimeSliderHeight);
}

void Ui_QPlaybackHPanelClass::retranslateUi(QWidget*)
{
    for (int i = 0; i < PHPanelButton::Count; ++i) {
        if (QPanelButton_V2* button = m_pButton[size_t(i)])
            button->setToolTip(playbackButtonTooltip(i, button->isCheckable() && button->isChecked()));
    }
}

void Ui_QPlaybackHPanelClass::paint(QWidget* bar)
{
    QPainter painter(bar);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPixmap& background = picture(Background);
    // The style sheet turns the bar's automatic filling off when it polishes
    // it: the part of a wide bar right of the picture gets the sheet's colour
    // here.
    const int pictureEnd = m_layout.background.x() + background.width();
    if (bar->width() > pictureEnd)
        painter.fillRect(pictureEnd, 0, bar->width() - pictureEnd, bar->height(),
                         bar->palette().brush(bar->backgroundRole()));
    painter.drawPixmap(m_layout.background.topLeft(), background);
    // The caption is drawn after the background, which would otherwise cover it.
    QFont font(QStringLiteral("Arial"), kSpeedCaptionPointSize);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(m_layout.speedCaption.adjusted(1, 2, -1, -2), Qt::AlignRight | Qt::AlignVCenter,
                     QCoreApplication::translate("QObject", "Playback speed"));
}

// Guards the button setters: an index out of range, the snapshot button or a button not yet made
// is silently ignored.
bool Ui_QPlaybackHPanelClass::isSettable(int index) const
{
    return index >= 0 && index < PHPanelButton::Snapshot && m_pButton[size_t(index)];
}

void Ui_QPlaybackHPanelClass::setButtonTooltip(int index, bool checked)
{
    if (isSettable(index))
        m_pButton[size_t(index)]->setToolTip(playbackButtonTooltip(index, checked));
}

void Ui_QPlaybackHPanelClass::setButtonEnable(int index, bool enabled)
{
    if (isSettable(index) && m_pButton[size_t(index)]->isEnabled() != enabled)
        m_pButton[size_t(index)]->setEnabled(enabled);
}

void Ui_QPlaybackHPanelClass::setButtonChecked(int index, bool checked)
{
    if (isSettable(index) && m_pButton[size_t(index)]->isChecked() != checked)
        m_pButton[size_t(index)]->setChecked(checked);
}

void Ui_QPlaybackHPanelClass::setButtonVisible(int index, bool visible)
{
    // isHidden tells whether the button itself was hidden, whatever its parents do. isVisible
    // would be false for each button of a hidden bar, and a call to hide one would be lost.
    if (isSettable(index) && m_pButton[size_t(index)]->isHidden() == visible)
        m_pButton[size_t(index)]->setVisible(visible);
}

void Ui_QPlaybackHPanelClass::setTimeSliderEnable(bool enabled)
{
    if (m_pTimeSlider && m_pTimeSlider->isEnabled() != enabled)
        m_pTimeSlider->setEnabled(enabled);
}

void Ui_QPlaybackHPanelClass::setSpeedSliderEnable(bool enabled)
{
    if (m_pSpeedSlider && m_pSpeedSlider->isEnabled() != enabled)
        m_pSpeedSlider->setEnabled(enabled);
}

void Ui_QPlaybackHPanelClass::setKeyboardControlOrder()
{
    // Filters are passed in ring order, time slider first; the slots are null before setupUi.
    std::vector<CKbMsFilter*> filters;
    for (const auto& filter : m_pKbFilter)
        filters.push_back(filter.get());
    ControlRing::link(filters);
}
