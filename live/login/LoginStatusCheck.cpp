#include "live/login/LoginStatusCheck.h"

#include "core/DebugLog.h"
#include "recorder/CHttpTran.h"
#include "recorder/RequestWait.h"

#include <QThread>

#include <algorithm>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {
constexpr int kStatusLineSize = 4096;
constexpr int kSpeedCloseMicroseconds = 10000;
}  // namespace

struct LoginStatusCheck::Run {
    int abortFlag = 0;
    QByteArray request;
    QByteArray address;
    int port = 0;
    unsigned long budgetMs = 0;
    int result = ConnectFailed;

    int send(CHttpTran& http)
    {
        unsigned long budget = budgetMs;
        http.SpeedClose(kSpeedCloseMicroseconds);
        if (!http.Create(SOCK_STREAM, 0, nullptr, 0, AF_INET, true))
            return SocketFailed;
        int keepAlive = 1;
        timeval receiveTimeout{1, 0};
        http.SetRecvTimeout(&keepAlive, &receiveTimeout);
        if (!http.Connect(address.constData(), static_cast<unsigned>(port), &budget))
            return ConnectFailed;
        if (!http.Send(request.constData(), int(request.size()), &budget))
            return SendFailed;
        char statusLine[kStatusLineSize] = {};
        if (http.ReadLine(statusLine, kStatusLineSize - 1, &budget, nullptr) == 0)
            return NoStatusLine;
        const int code = http.ParserHTTPData(statusLine);
        DebugOutput("FramePwdInputKb::xConnectNotifyService()--ParserHTTPData=%d\n", code);
        if (code == 200)
            return Accepted;
        return code == 401 ? Unauthorised : OtherStatus;
    }

    void run()
    {
        CHttpTran http(&abortFlag);
        result = send(http);
        http.SpeedClose(kSpeedCloseMicroseconds);
        request.fill('\0');
    }
};

LoginStatusCheck::LoginStatusCheck(QObject* parent) : QObject(parent) {}

LoginStatusCheck::~LoginStatusCheck()
{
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
    storeSharedFlag(&m_run->abortFlag, 1);
    m_run.reset();
}
