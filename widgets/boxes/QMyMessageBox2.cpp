/*
 * Joins the warning box's form to the OK and Cancel handling of its base class and makes the check
 * box's separate label clickable. adjustSize has to run before any text is set, since the setters
 * do nothing while their label is missing. Clicks on the label pass through eventFilter, which
 * turns them into clicks on the check box.
 */
#include "widgets/boxes/QMyMessageBox2.h"

#include "core/DebugLog.h"
#include "widgets/boxes/QMyMessageBox2Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>

QMyMessageBox2::QMyMessageBox2(QWidget* parent, Qt::WindowFlags flags, int type)
    : QOkCancelBox(parent, flags, QStringLiteral("QMyMessageBox2"), 3, type), m_ui(new Ui_QMyMessageBox2)
{
}

QMyMessageBox2::~QMyMessageBox2() { delete m_ui; }

// May be called again for a new screen size: Qt keeps a filter object only once per watched
// object, so a label click still ticks the box once.
int QMyMessageBox2::adjustSize(int screenWidth, int screenHeight, int boxWidth)
{
    const int result = m_ui->setupUi(this, screenWidth, screenHeight, type(), boxWidth);
    if (result < 0)
        return result;
    attachButtons(m_ui->okButton, m_ui->cancelButton);
    // The label lies over the check box: a click on it ticks the box.
    m_ui->checkBoxLabel->installEventFilter(this);
    return result;
}

void QMyMessageBox2::setText(QString text)
{
    if (m_ui->textLabel_1)
        m_ui->textLabel_1->setText(text);
}

void QMyMessageBox2::setPsText(QString text)
{
    if (m_ui->textLabel_2)
        m_ui->textLabel_2->setText(text);
}

void QMyMessageBox2::setcheckBoxText(QString text)
{
    if (m_ui->checkBoxLabel)
        m_ui->checkBoxLabel->setText(text);
}

bool QMyMessageBox2::isShowCheckBoxEnabled() const { return m_ui->showCheckBox && m_ui->showCheckBox->isChecked(); }

void QMyMessageBox2::setShowCheckBoxEnabled(bool enabled)
{
    DebugOutput("isChecked=%d, enabled=%d\n", isShowCheckBoxEnabled() ? 1 : 0, enabled ? 1 : 0);
    if (m_ui->showCheckBox && m_ui->showCheckBox->isChecked() != enabled)
        m_ui->showCheckBox->setChecked(enabled);
}

// The check box's rectangle also covers its label, which starts 20 pixels further right and ends
// at the same edge, so the label needs no entry of its own.
QList<QWidget*> QMyMessageBox2::pointerZoneControls() const { return buttonZoneControls() << m_ui->showCheckBox; }

void QMyMessageBox2::retranslate() { m_ui->retranslateUi(this); }

bool QMyMessageBox2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->checkBoxLabel && m_ui->showCheckBox) {
        // Left presses are swallowed here and the tick waits for the release. A double click
        // brings two releases and so toggles twice, ending in the state it began with.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // As with an ordinary button, dragging off the label before letting go cancels the
            // click. click() also emits the check box's signals, as a direct click would.
            if (mouse->button() == Qt::LeftButton && m_ui->checkBoxLabel->rect().contains(mouse->position().toPoint()))
                m_ui->showCheckBox->click();
            return mouse->button() == Qt::LeftButton;
        }
    }
    return QFramedBox::eventFilter(watched, event);
}
