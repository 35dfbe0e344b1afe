#pragma once
// The login's status request ("GET /cgi-bin/z_status.cgi?user=...") sent on
// a worker thread, so that the program keeps drawing and answering input
// while the recorder answers. The request's bytes and budget are the
// caller's; its outcome comes back to the GUI thread as finished(result):
// a NotifyServiceResult (recorder/NotifyService.h), NotifyOk when the
// recorder answered 200. One request runs at a time. abandon() raises the
// running request's abort flag, which its socket waits check at every
// slice, and drops its late result; the destructor abandons and joins.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QThread;

class LoginStatusCheck : public QObject {
    Q_OBJECT
public:
    // Results below this one mean the recorder answered but refused.
    static constexpr int kLastConnectionFailure = -10;

    explicit LoginStatusCheck(QObject* parent = nullptr);
    ~LoginStatusCheck() override;
    LoginStatusCheck(const LoginStatusCheck&) = delete;
    LoginStatusCheck& operator=(const LoginStatusCheck&) = delete;

    // Sends request to address:port within budgetMs; false (nothing sent)
    // while another request runs. The request is wiped once sent.
    bool start(const QByteArray& request, const QByteArray& address, int port, unsigned long budgetMs);
    bool isRunning() const { return m_run != nullptr; }
    // Gives up the running request: it stops within a second and its
    // result is never delivered.
    void abandon();

signals:
    void finished(int result);

private:
    struct Run;
    std::shared_ptr<Run> m_run;
    // Threads of requests started (running or abandoned) not yet ended.
    QList<QPointer<QThread>> m_threads;
};
