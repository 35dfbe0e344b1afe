/*
 * Puts another zone into the process-wide TZ variable and undoes it on destruction, so nested
 * objects must end in reverse order.
 */
#pragma once
// Sets TZ for the life of the object and restores the previous value.
#include <QByteArray>
#include <cstdlib>
#include <ctime>

class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone)
    {
        const char* previous = getenv("TZ");
        // An unset TZ differs from an empty one; this flag keeps them apart.
        m_hadPrevious = previous != nullptr;
        // Copied first, because setenv may invalidate getenv's pointer.
        if (previous)
            m_previous = previous;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_hadPrevious)
            setenv("TZ", m_previous.constData(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    bool m_hadPrevious = false;
    QByteArray m_previous;
};
