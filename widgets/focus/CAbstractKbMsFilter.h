#pragma once
#include <QObject>

// Interface of the key-navigation filters: a QObject event filter with a
// table of key bindings.
class CAbstractKbMsFilter : public QObject {
    Q_OBJECT
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual bool RegisterKbAction(int qtKey, QObject* target) = 0;
    virtual bool UnRegisterKbAction(int qtKey, QObject* target) = 0;
};
