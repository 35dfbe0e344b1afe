#pragma once
// Records a signal's emissions, with their arguments, in the test's own
// thread, also when another thread emits it. QSignalSpy records in the
// emitting thread, so reading a spy here while a decoding thread emits is a
// data race; this spy is filled through a queued call, by the test thread's
// event loop (QTRY_* and qWait run it). A QSignalSpy destroyed while another
// thread emits can also be written to after it is gone; a queued call to a
// receiver that is gone is dropped.

#include <QList>
#include <QObject>
#include <QTest>
#include <QVariant>

class QueuedSignalSpy {
public:
    template <typename Sender, typename Owner, typename... Args>
    QueuedSignalSpy(const Sender* sender, void (Owner::*signal)(Args...))
    {
        QObject::connect(
            sender, signal, &m_receiver,
            [this](Args... args) { m_emissions.append(QVariantList{QVariant::fromValue(args)...}); },
            Qt::QueuedConnection);
    }
    QueuedSignalSpy(const QueuedSignalSpy&) = delete;
    QueuedSignalSpy& operator=(const QueuedSignalSpy&) = delete;

    qsizetype size() const { return m_emissions.size(); }
    qsizetype count() const { return m_emissions.size(); }
    const QVariantList& last() const { return m_emissions.last(); }
    auto begin() const { return m_emissions.begin(); }
    auto end() const { return m_emissions.end(); }
    void clear() { m_emissions.clear(); }
    // Runs the event loop until one more emission is recorded, or the time
    // is up.
    bool wait(int timeoutMs)
    {
        const qsizetype before = m_emissions.size();
        return QTest::qWaitFor([&] { return m_emissions.size() > before; }, timeoutMs);
    }

private:
    QList<QVariantList> m_emissions;
    QObject m_receiver;  // lives in the test thread; goes first
};
