#include "live/events/QEventNotificationDialog.h"

QEventNotificationDialog::QEventNotificationDialog(QWidget* parent)
    : BarDialogStandIn(parent, QStringLiteral("QEventNotificationDialog"))
{
}

void QEventNotificationDialog::reset()
{
    m_realPopoutSeq = 0;
    m_lastPopoutSeq = 0;
    m_diskErrorEventId = 0;
    m_diskErrorMsg.clear();
}

void QEventNotificationDialog::setDiskErrorEvent(int seq, int eventId, const QString& message)
{
    m_realPopoutSeq = seq;
    m_diskErrorEventId = eventId;
    m_diskErrorMsg = message;
}

void QEventNotificationDialog::updateEventLog(int, bool) { ++m_updates; }
