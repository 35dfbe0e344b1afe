#pragma once
#include <QObject>

class CCallBack;
class QTimer;

// Key filter installed on the root window after each login: while the live
// view is shown it swallows presses of the Control key that reach the root
// window. Also carries a hide-and-restore hook (callback) that nothing
// invokes.
class CHotKey : public QObject {
    Q_OBJECT
public:
    CHotKey();
    ~CHotKey() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    void setCallBack(CCallBack* callBack) { m_callBack = callBack; }
    CCallBack* callBack() const { return m_callBack; }
    bool isKeyHeld() const { return m_keyHeld; }

private slots:
    void HotKeyTimerDone();

private:
    bool m_keyHeld = false;
    QTimer* m_holdTimer;
    CCallBack* m_callBack = nullptr;
};
