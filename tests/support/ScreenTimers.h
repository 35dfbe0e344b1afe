#pragma once
// A screen's named timer, and letting it expire now. The logic behind a
// timer (what happens once its time is up) is tested this way on any
// machine, however loaded: the test gives the timer a length no test runs
// for through the screen's timer hook, so it never expires on its own, and
// lets it expire where the test says so.

#include <QMetaObject>
#include <QString>
#include <QTimer>

// The owner's own timer called name; null when it has none.
inline QTimer* screenTimer(const QObject* owner, const char* name)
{
    return owner->findChild<QTimer*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// Lets a running timer expire now, as the event loop would: a single-shot
// timer stops first, a repeating one keeps running. False when the timer
// was not running, so nothing expired.
inline bool expireNow(QTimer* timer)
{
    if (!timer || !timer->isActive())
        return false;
    if (timer->isSingleShot())
        timer->stop();
    return QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// A length no test runs for, for a timer whose expiry the test brings
// about with expireNow.
constexpr int kNeverExpiresMs = 24 * 60 * 60 * 1000;
