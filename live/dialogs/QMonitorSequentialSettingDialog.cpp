/*
 * Runs a dialog that edits one number of seconds and reports how it was closed. The widgets do not
 * exist before adjustSize, so the range and value methods check for the spin box first. A changed
 * value reaches valueChanged, which switches OK and the key routes; the buttons and Escape all end
 * in finish.
 */
#include "live/dialogs/QMonitorSequentialSettingDialog.h"

#include "live/dialogs/Ui_QSequentialSettingDialog.h"
#include "widgets/panel/QPanelSpinBox.h"

#include <QPushButton>

QMonitorSequentialSettingDialog::QMonitorSequentialSettingDialog(QWidget* parent, Qt::WindowFlags flags)
    : QFramedBox(parent, flags, QStringLiteral("QSequentialSettingDialogClass"), 1),
      m_pUi(new Ui_QSequentialSettingDialog)
{
}

QMonitorSequentialSettingDialog::~QMonitorSequentialSettingDialog() { delete m_pUi; }

int QMonitorSequentialSettingDialog::adjustSize(int screenWidth, int screenHeight)
{
    // Must be read before setupUi makes the spin box. Connecting again on a later call would make
    // one click close the dialog twice.
    const bool firstTime = !m_pUi->spinBox;
    const int result = m_pUi->setupUi(this, screenWidth, screenHeight);
    if (result < 0)
        return result;
    if (firstTime) {
        connect(m_pUi->okButton, &QPushButton::clicked, this, &QMonitorSequentialSettingDialog::accept);
        connect(m_pUi->cancelButton, &QPushButton::clicked, this, &QMonitorSequentialSettingDialog::reject);
        connect(m_pUi->spinBox, &QSpinBox::valueChanged, this, &QMonitorSequentialSettingDialog::valueChanged);
    }
    setFocusProxy(m_pUi->spinBox);
    return result;
}

void QMonitorSequentialSettingDialog::setRange(int minimum, int maximum)
{
    if (m_pUi->spinBox)
        m_pUi->spinBox->setRange(minimum, maximum);
}

// OK and the routes follow the value shown, whatever was reported before.
void QMonitorSequentialSettingDialog::setValue(int seconds)
{
    if (!m_pUi->spinBox)
        return;
    m_pUi->spinBox->setValue(seconds);
    // QSpinBox signals only a value that differs, so setting the same number again would leave OK
    // unchecked. The value is read back because the spin box clamps it to its range.
    valueChanged(m_pUi->spinBox->value());
}

int QMonitorSequentialSettingDialog::value() const { return m_pUi->spinBox ? m_pUi->spinBox->value() : 0; }

void QMonitorSequentialSettingDialog::valueChanged(int seconds)
{
    QPushButton* ok = m_pUi->okButton;
    if (!ok)
        return;
    const bool valid = seconds >= Ui_QSequentialSettingDialog::kMinimumSeconds
        && seconds <= Ui_QSequentialSettingDialog::kMaximumSeconds;
    // OK's enabled state doubles as the memory of the last verdict, so the routes change only when
    // validity flips.
    if (valid == ok->isEnabled())
        return;
    if (valid)
        ok->setEnabled(true);
    // OK is switched on before this call and off only after it, so routeKeys runs with OK switched
    // on in both directions.
    m_pUi->routeKeys(valid);
    if (!valid)
        ok->setEnabled(false);
}

// A closed dialog never keeps the pointer, whoever listens.
void QMonitorSequentialSettingDialog::finish(bool ok)
{
    // Released before the signal, so a directly connected slot that grabs the pointer for another
    // widget keeps it.
    myReleaseMouse();
    emit dialogClosed(ok);
}

void QMonitorSequentialSettingDialog::accept() { finish(true); }

void QMonitorSequentialSettingDialog::reject() { finish(false); }

void QMonitorSequentialSettingDialog::escapePressed() { finish(false); }

QList<QWidget*> QMonitorSequentialSettingDialog::pointerZoneControls() const
{
    return {m_pUi->spinBox, m_pUi->okButton, m_pUi->cancelButton};
}

void QMonitorSequentialSettingDialog::retranslate() { m_pUi->retranslateUi(this); }
