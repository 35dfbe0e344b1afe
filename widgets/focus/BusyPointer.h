#pragma once
// The busy pointer over the whole program while a control's request runs:
// shown once however often it is set, taken back when set off or when its
// owner goes. GUI thread.

#include <QApplication>

class BusyPointer {
public:
    BusyPointer() = default;
    ~BusyPointer() { set(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

    void set(bool busy)
    {
        if (busy == m_shown)
            return;
        m_shown = busy;
        if (busy)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    bool shown() const { return m_shown; }

private:
    bool m_shown = false;
};
