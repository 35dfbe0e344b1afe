#pragma once
#include <QObject>

class QEvent;

// A hook the hot-key filter can call with the event it filters.
class CCallBack : public QObject {
    Q_OBJECT
public:
    virtual bool callBackFun(QObject* watched, QEvent* event) = 0;
};
