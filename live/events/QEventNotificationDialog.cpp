#include "live/events/QEventNotificationDialog.h"

#include "core/SessionGlobals.h"
#include "core/ThreadHandOver.h"
#include "live/events/EventDialogForm.h"
#include "live/events/EventLogPoll.h"
#include "live/events/EventLogTimers.h"
#include "live/events/EventTableRows.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The rows a poll of the poller thread found, for the GUI thread.
class PolledRowsEvent : public QEvent {
public:
    explicit PolledRowsEvent(std::vector<EventLogEntry> found) : QEvent(type()), rows(std::move(found)) {}
    static QEvent::Type type()
    {
        static const auto registered = QEvent::Type(QEvent::registerEventType());
        return registered;
    }
    std::vector<EventLogEntry> rows;
};

}  // namespace

QEventNotificationDialog::QEventNotificationDialog(QWidget* parent)
    : QFramedBox(parent, Qt::WindowFlags(), QStringLiteral("QEventNotificationDialogClass"), 1),
      m_ui(std::make_unique<Ui_QEventNotificationDialog>())
{
    setProperty("sizeGripEnabled", false);
    setStyleSheet(QStringLiteral("background-color: rgb(214,214,214);"));
    hide();
}

QEventNotificationDialog::~QEventNotificationDialog()
{
    // A GUI poll's request ends within a wait slice of its abort.
    abandonGuiPoll();
    // A poll under way in the poller thread holds the mutex; its owner stops
    // it before the dialog goes, this only makes sure.
    QMutexLocker wait(&m_pollMutex);
}

int QEventNotificationDialog::adjustSize(int width, int height)
{
    const bool firstTime = !m_ui->tableWidget;
    if (m_ui->setupUi(this, width, height) < 0)
        return -1;
    if (firstTime) {
        m_ui->buzzerCheckbox->setChecked(m_buzzerBeforeForm);
        connect(m_ui->pushButton, &QPushButton::clicked, this, &QEventNotificationDialog::clear);
        connect(m_ui->pushButton_2, &QPushButton::clicked, this, &QEventNotificationDialog::clearall);
        connect(m_ui->pushButton_3, &QPushButton::clicked, this, &QEventNotificationDialog::close);
    }
    setFocusProxy(m_ui->tableWidget);
    return 0;
}

void QEventNotificationDialog::reset()
{
    abandonGuiPoll();
    m_pollState.reset();
}

QString QEventNotificationDialog::getDiskErrorMsg() const
{
    const std::string text = m_pollState.diskErrorMsg();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool QEventNotificationDialog::isEventBuzzserEnabled() const
{
    return m_ui->buzzerCheckbox ? m_ui->buzzerCheckbox->isChecked() : m_buzzerBeforeForm;
}

void QEventNotificationDialog::setEventBuzzserEnabled(bool on)
{
    m_buzzerBeforeForm = on;
    if (m_ui->buzzerCheckbox && m_ui->buzzerCheckbox->isChecked() != on)
        m_ui->buzzerCheckbox->setChecked(on);
}

bool QEventNotificationDialog::updateEventLog(int seconds, bool)
{
    // One at a time; an abandoned one ends within a wait slice, and the
    // next check comes soon enough. The login values are read here: logout
    // wipes them while the request may still run.
    auto login = std::make_shared<const RecorderLogin>();
    return m_guiPoll.start([this, login, seconds](int* abortFlag) -> BesideGuiJob::Finish {
        auto fetched = std::make_shared<EventLogFetch>();
        // A poller's poll under way answers for this one: its rows follow.
        if (m_pollMutex.tryLock()) {
            *fetched = fetchEventLogReply(m_pollState, *login, seconds, EventLogCounts::kGuiPollMaximumSeconds,
                                          abortFlag);
            m_pollMutex.unlock();
        }
        return [this, fetched, seconds] { takeGuiPollReply(*fetched, seconds); };
    });
}

void QEventNotificationDialog::abandonGuiPoll()
{
    if (!m_guiPoll.underWay())
        return;
    m_guiPoll.abandon();
    emit guiPollFinished(0);
}

void QEventNotificationDialog::takeGuiPollReply(const EventLogFetch& fetched, int seconds)
{
    const EventLogPollResult result = takeEventLogReply(m_pollState, fetched, seconds);
    addRows(result.fresh);
    emit guiPollFinished(m_rowsAdded);
}

int QEventNotificationDialog::pollFromPoller(const RecorderLogin& login, int* abortFlag)
{
    if (!m_pollMutex.tryLock())
        return -1;
    EventLogPollResult result = pollEventLog(m_pollState, login, -1, 0, abortFlag);
    m_pollMutex.unlock();
    if (result.failed)
        return -1;
    const int found = int(result.fresh.size());
    if (found == 0)
        return 0;
    // Posted as an event of ours, so that the thread checker sees the rows
    // handed over where the GUI thread first reads the event.
    auto* posted = new PolledRowsEvent(std::move(result.fresh));
    ThreadHandOver::release(posted);
    QCoreApplication::postEvent(this, posted);
    return found;
}

bool QEventNotificationDialog::event(QEvent* event)
{
    ThreadHandOver::acquire(event);  // the poller's rows, posted by its thread
    if (event->type() == PolledRowsEvent::type()) {
        addPolledRows(static_cast<PolledRowsEvent*>(event)->rows);
        return true;
    }
    return QFramedBox::event(event);
}

void QEventNotificationDialog::addPolledRows(const std::vector<EventLogEntry>& events)
{
    addRows(events);
    if (m_rowsAdded > 0)
        emit rowsAddedByPoller(m_rowsAdded);
}

// The same rows as adding each event in turn, in one pass over the table:
// a reply of thousands of events would otherwise sort the table thousands
// of times on the GUI thread.
void QEventNotificationDialog::addRows(const std::vector<EventLogEntry>& events)
{
    m_rowsAdded = 0;
    if (m_ui->tableWidget && !events.empty())
        m_rowsAdded = EventTableRows::appendAll(m_ui->tableWidget, events, kMaximumRows);
    updateClearAll(m_rowsAdded > 0);
}

void QEventNotificationDialog::addEventLog(const EventLogEntry& event)
{
    QTableWidget* table = m_ui->tableWidget;
    if (!table)
        return;
    if (table->rowCount() >= kMaximumRows) {
        table->removeRow(table->rowCount() - 1);
        --m_rowsAdded;
    }
    EventTableRows::append(table, event);
    ++m_rowsAdded;
}

void QEventNotificationDialog::updateClearAll(bool rowsAddedNow)
{
    QPushButton* clearAll = m_ui->pushButton_2;
    if (!clearAll)
        return;
    const bool enable = rowsAddedNow || m_ui->tableWidget->rowCount() > 0;
    if (clearAll->isEnabled() == enable)
        return;
    clearAll->setEnabled(enable);
    m_ui->setKeyboardControlOrder();
}

void QEventNotificationDialog::clear() {}

void QEventNotificationDialog::clearall()
{
    QTableWidget* table = m_ui->tableWidget;
    if (!table)
        return;
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    m_ui->pushButton_2->setEnabled(false);
    m_ui->setKeyboardControlOrder();
    emit clearAllEventLog();
}

void QEventNotificationDialog::close() { closeWith(true); }

QList<QWidget*> QEventNotificationDialog::pointerZoneControls() const
{
    return {m_ui->tableWidget, m_ui->pushButton, m_ui->pushButton_2, m_ui->pushButton_3, m_ui->buzzerCheckbox};
}

void QEventNotificationDialog::retranslate() { m_ui->retranslateUi(this); }

void QEventNotificationDialog::setVisible(bool visible)
{
    if (!visible)
        abandonGuiPoll();
    m_shown.store(visible);
    QFramedBox::setVisible(visible);
}

void QEventNotificationDialog::showEvent(QShowEvent* event)
{
    QFramedBox::showEvent(event);
    m_ui->setKeyboardControlOrder();
}
