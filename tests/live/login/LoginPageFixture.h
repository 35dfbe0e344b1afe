#pragma once
// The login page on a shown root window, with the program's own session
// steps, settings and log in a temporary application tree, and its notice
// dialog answered automatically: each message shown is recorded and closed
// with OK.

#include "app/startup/StartupFactories.h"
#include "core/LangSetting.h"
#include "core/SessionGlobals.h"
#include "live/login/FramePwdInputKb.h"
#include "live/login/SessionSteps.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestAppTree.h"
#include "tests/widgets/WidgetTestRoot.h"
#include "widgets/boxes/CDialog.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <memory>

class NoticeAnswerer : public QObject {
public:
    explicit NoticeAnswerer(CDialog* dialog) : m_dialog(dialog) { dialog->installEventFilter(this); }
    QStringList messages;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            QTimer::singleShot(0, m_dialog, [this] {
                messages << m_dialog->form().label->text();
                m_dialog->form().pushButton_Ok->click();
            });
        }
        return false;
    }

private:
    CDialog* m_dialog;
};

class LoginPageFixture {
public:
    LoginPageFixture()
    {
        resetStartupFactories();
        fillLanguageList();
        rootWidget = m_root.widget();
        log = std::make_unique<LogCapture>(tree);
        page = new FramePwdInputKb(m_root.widget());
        loginWin = page;
        page->setEchoType(0);
        page->adjustSize(m_root.widget()->width(), m_root.widget()->height());
        page->show();
        m_root.activate();
        answerer = std::make_unique<NoticeAnswerer>(page->messageDialog());
    }

    ~LoginPageFixture()
    {
        answerer.reset();
        SessionSteps& steps = sessionSteps();
        steps.deleteEventSeq();
        steps.deleteHPanel();
        steps.deletePlaybackWin();
        steps.deleteMainWin();
        freeRightsLists();
        loginWin = nullptr;
        delete page;
        rootWidget = nullptr;
        resetStartupFactories();
    }

    // Serves events until the login in progress ended: its status request
    // answered (beside the GUI thread) and the session built, or a failure
    // shown. False when it still runs after timeoutMs.
    bool waitForLogin(int timeoutMs = 40000) const
    {
        return QTest::qWaitFor([this] { return !page->loginRunning(); }, timeoutMs);
    }

    // Presses Login (the page's slot) and waits for the login's end.
    bool login(int timeoutMs = 40000) const
    {
        page->on_pushBtn_Ok_clicked();
        return waitForLogin(timeoutMs);
    }

    LoginPageFixture(const LoginPageFixture&) = delete;
    LoginPageFixture& operator=(const LoginPageFixture&) = delete;

    TestAppTree tree;
    std::unique_ptr<LogCapture> log;
    FramePwdInputKb* page = nullptr;
    std::unique_ptr<NoticeAnswerer> answerer;

private:
    WidgetTestRoot m_root;
};
