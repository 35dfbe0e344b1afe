/*
 * Turns a click on the attached OK or Cancel button into closeWith(true) or closeWith(false) on
 * the framed box.
 */
#include "widgets/boxes/QOkCancelBox.h"

QOkCancelBox::QOkCancelBox(QWidget* parent, Qt::WindowFlags flags, const QString& objectName, int lineWidth, int type)
    : QFramedBox(parent, flags, objectName, lineWidth), m_type(type)
{
}

void QOkCancelBox::attachButtons(QPushButton* ok, QPushButton* cancel)
{
    // A repeated layout passes the same button again; connecting it twice would make one click
    // close the box twice. A different button is connected.
    if (m_ok != ok) {
        m_ok = ok;
        connect(ok, &QPushButton::clicked, this, &QOkCancelBox::accept);
    }
    if (m_cancel != cancel) {
        m_cancel = cancel;
        connect(cancel, &QPushButton::clicked, this, &QOkCancelBox::reject);
    }
    setFocusProxy(m_type == 1 ? cancel : ok);
}

QList<QWidget*> QOkCancelBox::buttonZoneControls() const
{
    if (m_type == 1)
        return {m_ok, m_cancel};
    return {m_ok};
}

void QOkCancelBox::accept() { closeWith(true); }

void QOkCancelBox::reject() { closeWith(false); }
