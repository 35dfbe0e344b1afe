// Hot-key filter on the root window and its hide-and-restore hook.
#include "DebugLogCapture.h"
#include "WidgetTestRoot.h"
#include "core/SessionGlobals.h"
#include "widgets/focus/CHotKey.h"
#include "widgets/focus/MyCallBack.h"
#include "widgets/focus/MyServerSaveAndRestoreEvent.h"

#include <QKeyEvent>
#include <QtTest>

namespace {

// Stands in for the root window and counts the Control presses that get past the filter.
class KeyCountingWidget : public QWidget {
public:
    using QWidget::QWidget;
    int controlPresses = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Control)
            ++controlPresses;
        // The base class ignores keys it has no use for, which lets them travel on to the parent.
        QWidget::keyPressEvent(e);
    }
};

class HideRequestReceiver : public QWidget {
public:
    QList<bool> requests;

protected:
    // Qt hands events of user-defined types, from 1000 up, to customEvent(). The request's type of
    // 2001 therefore arrives here.
    void customEvent(QEvent* e) override
    {
        if (e->type() == MyServerSaveAndRestoreEvent::kType)
            requests.append(static_cast<MyServerSaveAndRestoreEvent*>(e)->hide());
    }
};

}  // namespace

class TestHotKey : public QObject {
    Q_OBJECT
private slots:
    // Runs after every row too. rootWidget points at a local widget of the test that just ended
    // and would dangle if it were kept.
    void cleanup()
    {
        rootWidget = nullptr;
        nCurrentMode = 0;
    }

    // Base case and one change at a time: a Control press on the root in mode 0 is eaten, and
    // changing the mode, event type, key or receiver lets it through.
    void filterTable_data()
    {
        QTest::addColumn<bool>("toRoot");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("eaten");
        QTest::newRow("Control press in live view")
            << true << int(QEvent::KeyPress) << 0 << int(Qt::Key_Control) << true;
        QTest::newRow("Control press in playback")
            << true << int(QEvent::KeyPress) << 1 << int(Qt::Key_Control) << false;
        QTest::newRow("Control release") << true << int(QEvent::KeyRelease) << 0 << int(Qt::Key_Control) << false;
        QTest::newRow("other key") << true << int(QEvent::KeyPress) << 0 << int(Qt::Key_A) << false;
        QTest::newRow("Shift") << true << int(QEvent::KeyPress) << 0 << int(Qt::Key_Shift) << false;
        QTest::newRow("other object") << false << int(QEvent::KeyPress) << 0 << int(Qt::Key_Control) << false;
    }
    void filterTable()
    {
        QFETCH(bool, toRoot);
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(int, key);
        QFETCH(bool, eaten);
        QWidget root;
        QWidget other;
        rootWidget = &root;
        nCurrentMode = mode;
        CHotKey filter;
        QKeyEvent event(QEvent::Type(type), key, Qt::NoModifier);
        // Calling the filter directly makes its return value the whole result; true means the
        // event goes no further.
        QCOMPARE(filter.eventFilter(toRoot ? &root : &other, &event), eaten);
        QVERIFY(!filter.parent());
    }

    void unhandledChildKeyIsFilteredAtTheRoot()
    {
        WidgetTestRoot testRoot;
        auto* root = new KeyCountingWidget(testRoot.widget());
        root->setGeometry(0, 0, 400, 300);
        // A plain QWidget ignores the key, so Qt offers it to the parent next. That is how a
        // filter installed on the root alone gets to see keys pressed in a child.
        auto* child = new QWidget(root);
        child->setFocusPolicy(Qt::StrongFocus);
        root->show();
        rootWidget = root;
        CHotKey filter;
        root->installEventFilter(&filter);

        nCurrentMode = 0;
        QTest::keyPress(child, Qt::Key_Control);
        QTest::keyPress(root, Qt::Key_Control);
        QCOMPARE(root->controlPresses, 0);
        nCurrentMode = 1;
        // The same press in mode 1 reaches the root's handler, which proves that the zero above
        // came from the filter and not from a broken path.
        QTest::keyPress(child, Qt::Key_Control);
        QCOMPARE(root->controlPresses, 1);
    }

    void callbackPostsHideRequestToShownWindow()
    {
        HideRequestReceiver window;
        MyCallBack callBack(&window);
        QVERIFY(!callBack.parent());
        QEvent any(QEvent::None);
        QVERIFY(callBack.callBackFun(nullptr, &any));  // hidden: nothing posted
        // Delivers whatever is waiting for the window, so an empty list means that nothing was
        // posted.
        QCoreApplication::sendPostedEvents(&window);
        QVERIFY(window.requests.isEmpty());

        window.show();
        DebugLogCapture log;
        QVERIFY(callBack.callBackFun(nullptr, &any));
        QVERIFY(log.text().contains("callBackFun-hide main winbdow!\n"));
        // The request is posted, not sent, and arrives when the queue is flushed.
        QCoreApplication::sendPostedEvents(&window);
        QCOMPARE(window.requests, QList<bool>{true});
        QCOMPARE(int(MyServerSaveAndRestoreEvent::kType), 2001);

        // Without a window there is nothing to hide, and the hook still returns true.
        MyCallBack unbound(nullptr);
        QVERIFY(unbound.callBackFun(nullptr, &any));
    }

    void holdFlagStartsClearAndHookIsKept()
    {
        CHotKey filter;
        QVERIFY(!filter.isKeyHeld());
        MyCallBack callBack(nullptr);
        filter.setCallBack(&callBack);
        QCOMPARE(filter.callBack(), &callBack);
    }
};

QTEST_MAIN(TestHotKey)
#include "test_hot_key.moc"
