/*
 * Joins the message box's form to the OK and Cancel handling of its base class. adjustSize comes
 * first, because it makes the widgets; a text set earlier is dropped.
 */
#include "widgets/boxes/QMyMessageBox.h"

#include "widgets/boxes/QMyMessageBoxUi.h"

#include <QLabel>

QMyMessageBox::QMyMessageBox(QWidget* parent, Qt::WindowFlags flags, int type)
    : QOkCancelBox(parent, flags, QStringLiteral("QMyMessageBox"), 1, type), m_ui(new Ui_QMyMessageBox)
{
}

QMyMessageBox::~QMyMessageBox() { delete m_ui; }

int QMyMessageBox::adjustSize(int screenWidth, int screenHeight, int boxWidth)
{
    const int result = m_ui->setupUi(this, screenWidth, screenHeight, type(), boxWidth);
    // A result of 0 guarantees that both buttons exist, even when Cancel is hidden.
    if (result == 0)
        attachButtons(m_ui->okButton, m_ui->cancelButton);
    return result;
}

void QMyMessageBox::setText(QString text)
{
    if (m_ui->textLabel_1)
        m_ui->textLabel_1->setText(text);
}

QList<QWidget*> QMyMessageBox::pointerZoneControls() const { return buttonZoneControls(); }

void QMyMessageBox::retranslate() { m_ui->retranslateUi(this); }
