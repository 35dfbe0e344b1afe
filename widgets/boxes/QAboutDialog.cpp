/*
 * Connects the about box's form to the framed box behaviour. adjustSize has to run first, since it
 * makes the widgets; a click on Close then goes through accept to closeWith, which emits
 * dialogClosed(true).
 */
#include "widgets/boxes/QAboutDialog.h"

#include "widgets/boxes/QAboutDialogUi.h"

#include <QLabel>
#include <QPushButton>

QAboutDialog::QAboutDialog(QWidget* parent, Qt::WindowFlags flags)
    : QFramedBox(parent, flags, QStringLiteral("QAboutDialog"), 1), m_ui(new Ui_QAboutDialog)
{
}

QAboutDialog::~QAboutDialog() { delete m_ui; }

int QAboutDialog::adjustSize(int screenWidth, int screenHeight)
{
    // Read before setupUi makes the button. Connecting on every call would make one click report
    // dialogClosed several times after repeated layouts.
    const bool firstTime = !m_ui->closeButton;
    const int result = m_ui->setupUi(this, screenWidth, screenHeight);
    if (result < 0)
        return result;
    if (firstTime)
        connect(m_ui->closeButton, &QPushButton::clicked, this, &QAboutDialog::accept);
    setFocusProxy(m_ui->closeButton);
    return result;
}

void QAboutDialog::setAppVersion(QString version)
{
    if (m_ui->appversionLabel_2)
        m_ui->appversionLabel_2->setText(version);
}

void QAboutDialog::accept() { closeWith(true); }

QList<QWidget*> QAboutDialog::pointerZoneControls() const { return {m_ui->closeButton}; }

void QAboutDialog::retranslate() { m_ui->retranslateUi(this); }
