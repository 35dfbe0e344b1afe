#pragma once
#include <QObject>

// The event-log poller of a session. This minimal object holds its place in
// the login's order (made, init, started at the end of a login) until the
// poller itself is built.
class QEventSequenceNum : public QObject {
    Q_OBJECT
public:
    explicit QEventSequenceNum(QObject* parent = nullptr);
    ~QEventSequenceNum() override;

    // 0 when ready.
    int init();
    // Starts polling; until the poller is built, nothing to start.
    void startProcess();
    bool isStarted() const { return m_started; }

private:
    bool m_started = false;
};
