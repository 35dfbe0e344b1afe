/*
 * Runs one blocking request on its own thread and brings its result back to this object's thread.
 * start() puts what the worker needs into a shared Run, held by both the worker and the finished
 * handler, so it outlives abandon(). m_run marks the current request and is used without a lock,
 * so call the methods on this object's thread.
 */
#include "live/login/LoginStatusCheck.h"

#include "recorder/CHttpTran.h"
#include "recorder/NotifyService.h"
#include "recorder/RequestWait.h"

#include <QThread>

namespace {
constexpr int kSpeedCloseMicroseconds = 10000;
}  // namespace

struct LoginStatusCheck::Run {
    int abortFlag = 0;
    QByteArray request;
    QByteArray address;
    int port = 0;
    unsigned long budgetMs = 0;
    int result = NotifyConnectFailed;

    void run()
    {
        CHttpTran http(&abortFlag);
        result = connectAndRequest(&http, address.constData(), static_cast<unsigned>(port), request.constData(),
                                   int(request.size()), budgetMs);
        http.SpeedClose(kSpeedCloseMicroseconds);
        request.fill('\0');
    }
};

LoginStatusCheck::LoginStatusCheck(QObject* parent) : QObject(parent) {}

LoginStatusCheck::~LoginStatusCheck()
{
    // Raising the abort flag first keeps the joins below short.
    abandon();
    for (const QPointer<QThread>& thread : std::as_const(m_threads)) {
        if (!thread)
            continue;
        thread->wait();
        delete thread.data();
    }
}

bool LoginStatusCheck::start(const QByteArray& request, const QByteArray& address, int port, unsigned long budgetMs)
{
    if (m_run)
        return false;
    auto run = std::make_shared<Run>();
    run->request = request;
    run->address = address;
    run->port = port;
    run->budgetMs = budgetMs;
    m_run = run;
    QThread* thread = QThread::create([run] { run->run(); });
    thread->setObjectName(QStringLiteral("login status"));
    // Delivered on the GUI thread once the request ended.
    connect(thread, &QThread::finished, this, [this, run, thread] {
        m_threads.removeAll(thread);
        thread->deleteLater();
        // An abandoned run no longer matches, even when a new start() has filled m_run since, so
        // its result is dropped.
        if (m_run != run)
            return;
        m_run.reset();
        emit finished(run->result);
    });
    m_threads.append(thread);
    thread->start();
    return true;
}

void LoginStatusCheck::abandon()
{
    if (!m_run)
        return;
    // Raised before the reset, which gives up this object's way to the flag.
    storeSharedFlag(&m_run->abortFlag, 1);
    m_run.reset();
}
