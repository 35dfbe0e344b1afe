#pragma once
// A bounded text builder that uses no allocation, no locale and no stdio, so
// it may be used inside a signal handler. Text that does not fit is cut; the
// result is always terminated.

#include <cstddef>

class SignalSafeText {
public:
    SignalSafeText(char* buffer, int size) : m_buf(buffer), m_size(size > 0 ? size : 0)
    {
        if (m_size > 0)
            m_buf[0] = '\0';
    }

    SignalSafeText& add(const char* text)
    {
        if (!text)
            return *this;
        for (; *text; ++text)
            addChar(*text);
        return *this;
    }

    SignalSafeText& add(const char* text, int length)
    {
        for (int i = 0; i < length; ++i)
            addChar(text[i]);
        return *this;
    }

    // Decimal, at least minDigits digits (zero-padded), a minus sign before
    // negative values.
    SignalSafeText& addInt(long long value, int minDigits = 1)
    {
        char digits[24];
        int count = 0;
        const bool negative = value < 0;
        // Work on the negative side so that the smallest value does not overflow.
        long long rest = negative ? value : -value;
        do {
            digits[count++] = static_cast<char>('0' - rest % 10);
            rest /= 10;
        } while (rest != 0 && count < static_cast<int>(sizeof digits));
        if (negative)
            addChar('-');
        for (int pad = count; pad < minDigits; ++pad)
            addChar('0');
        while (count > 0)
            addChar(digits[--count]);
        return *this;
    }

    const char* text() const { return m_size > 0 ? m_buf : ""; }
    int length() const { return m_len; }
    bool truncated() const { return m_truncated; }

private:
    void addChar(char c)
    {
        if (m_len + 1 >= m_size) {
            m_truncated = true;
            return;
        }
        m_buf[m_len++] = c;
        m_buf[m_len] = '\0';
    }

    char* m_buf;
    int m_size;
    int m_len = 0;
    bool m_truncated = false;
};
