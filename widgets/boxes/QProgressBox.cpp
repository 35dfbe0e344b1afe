/*
 * Routes a cancel request, from the button or Escape, through startCancel, which either closes at
 * once or first puts a question in a second box. The answer comes back to msgDialogClosed, which
 * takes back the focus and the grab and then closes or carries on. adjustSize comes first, as it
 * makes the Cancel button that the focus goes to.
 */
#include "widgets/boxes/QProgressBox.h"

#include "core/DebugLog.h"
#include "widgets/boxes/QMyMessageBox.h"
#include "widgets/boxes/QProgressBoxUi.h"

#include <QCursor>
#include <QPushButton>

QProgressBox::QProgressBox(QWidget* parent, Qt::WindowFlags flags, int type)
    : QFramedBox(parent, flags, QStringLiteral("QProgressBox"), 1), m_ui(new Ui_QProgressBox), m_type(type)
{
    if (type == 1) {
        m_confirm = new QMyMessageBox(parent, Qt::WindowFlags(), 1);
        m_confirm->hide();
        connect(m_confirm, &QMyMessageBox::dialogClosed, this, &QProgressBox::msgDialogClosed);
    }
}

QProgressBox::~QProgressBox()
{
    // The confirmation box is a child of parent, not of this box, so it has to be deleted here. If
    // parent has already deleted it, the QPointer is null and the delete does nothing.
    delete m_confirm;
    delete m_ui;
}

int QProgressBox::adjustSize(int screenWidth, int screenHeight)
{
    // Read before setupUi, which makes the button; a later layout must not connect the click
    // again.
    const bool firstTime = !m_ui->cancelButton;
    const int result = m_ui->setupUi(this, screenWidth, screenHeight);
    if (result < 0)
        return result;
    if (firstTime)
        connect(m_ui->cancelButton, &QPushButton::clicked, this, &QProgressBox::reject);
    if (m_confirm) {
        m_confirm->adjustSize(screenWidth, screenHeight, 380);
        m_confirm->setVisible(false);
    }
    setFocusProxy(m_ui->cancelButton);
    return result;
}

void QProgressBox::setMsgText(QString text)
{
    if (m_confirm)
        m_confirm->setText(text);
}

void QProgressBox::setButtonEnable(bool enable)
{
    // Before the first adjustSize there is no button and the request is dropped, not remembered.
    if (m_ui->cancelButton && m_ui->cancelButton->isEnabled() != enable)
        m_ui->cancelButton->setEnabled(enable);
}

void QProgressBox::showMyMessageBoxDialog()
{
    if (!m_confirm)
        return;
    // Shown before it is given the focus, which Qt does not hand to a hidden widget at once. It is
    // a sibling of this box, hence the raise() at the end.
    m_confirm->setVisible(true);
    DebugOutput("QConvertToAviFileDialog-showMyMessageBoxDialog\n");
    clearFocus();
    m_confirm->setFocus(Qt::OtherFocusReason);
    m_confirm->myGrabMouse();
    m_confirm->raise();
}

void QProgressBox::startCancel()
{
    // A type other than 0 or 1, say 2, has no confirmation box and so closes directly, like type
    // 0.
    if (m_type != 0 && m_confirm)
        showMyMessageBoxDialog();
    else
        closeWith(false);
}

void QProgressBox::reject() { startCancel(); }

void QProgressBox::escapePressed() { startCancel(); }

void QProgressBox::msgDialogClosed(bool ok)
{
    DebugOutput("QProgressBox::msgDialogClosed--ok=%d\n", ok ? 1 : 0);
    if (sender() != m_confirm)
        return;
    m_confirm->myReleaseMouse();
    m_confirm->setVisible(false);
    m_confirm->clearFocus();
    setFocus(Qt::OtherFocusReason);
    // OK here answers the question whether to cancel, so a true answer is reported to the owner as
    // false.
    if (ok) {
        closeWith(false);
        return;
    }
    // Back to the running export: the grab returns to this box unless the
    // pointer rests on its Cancel button.
    followPointer(QCursor::pos());
}

QList<QWidget*> QProgressBox::pointerZoneControls() const { return {m_ui->cancelButton}; }

void QProgressBox::retranslate() { m_ui->retranslateUi(this); }
