#pragma once
#include "widgets/focus/CCallBack.h"

#include <QPointer>
#include <QWidget>

// Hide-and-restore hook bound to the live-view window: asks the window to
// hide through MyServerSaveAndRestoreEvent.
class MyCallBack : public CCallBack {
    Q_OBJECT
public:
    explicit MyCallBack(QWidget* window);
    // Posts a hide request to the window when it is set and shown; always
    // returns true.
    bool callBackFun(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
};
