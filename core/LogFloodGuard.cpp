/*
 * Gives each log format a bucket of tokens: a written line spends one, passing time earns them
 * back, and a line that finds none is counted. admit finds or makes the kind, refills it, then
 * decides.
 */
#include "core/LogFloodGuard.h"

bool LogFloodGuard::admit(const char* format, long long nowMs, LeftOut& leftOut)
{
    leftOut = LeftOut();
    Kind& kind = kindFor(format, nowMs, leftOut);
    kind.lastUse = ++m_uses;
    refill(kind, nowMs);
    if (kind.tokens == 0) {
        ++kind.leftOut;
        return false;
    }
    --kind.tokens;
    if (kind.leftOut > 0)
        take(kind, leftOut);
    return true;
}

bool LogFloodGuard::takeLeftOut(LeftOut& leftOut)
{
    for (int i = 0; i < m_count; ++i) {
        if (m_kinds[i].leftOut > 0) {
            take(m_kinds[i], leftOut);
            return true;
        }
    }
    leftOut = LeftOut();
    return false;
}

void LogFloodGuard::reset()
{
    m_count = 0;
    m_uses = 0;
}

LogFloodGuard::Kind& LogFloodGuard::kindFor(const char* format, long long nowMs, LeftOut& leftOut)
{
    for (int i = 0; i < m_count; ++i) {
        // Compares addresses, not text, so format must stay valid and unchanged while its kind is
        // in the table.
        if (m_kinds[i].format == format)
            return m_kinds[i];
    }
    Kind* slot = nullptr;
    if (m_count < kKinds) {
        slot = &m_kinds[m_count++];
    } else {
        slot = &m_kinds[0];
        for (Kind& kind : m_kinds) {
            if (kind.lastUse < slot->lastUse)
                slot = &kind;
        }
        // The new kind starts with no lines left out, so admit cannot overwrite this count in the
        // same call.
        if (slot->leftOut > 0)
            take(*slot, leftOut);
    }
    *slot = Kind{format, kBurstLines, nowMs, 0, 0};
    return *slot;
}

void LogFloodGuard::refill(Kind& kind, long long nowMs)
{
    // Without this, a clock reading that went back could earn negative tokens.
    if (nowMs < kind.refilledAt) {
        kind.refilledAt = nowMs;
        return;
    }
    const long long earned = (nowMs - kind.refilledAt) / kRefillMs;
    // Moves on by whole seconds only: from 1000 to 3500 earns 2 and sets 3000, keeping 500 ms
    // towards the next token.
    kind.refilledAt += earned * kRefillMs;
    if (kind.tokens + earned >= kBurstLines) {
        kind.tokens = kBurstLines;
        kind.refilledAt = nowMs;
    } else {
        kind.tokens += earned;
    }
}

void LogFloodGuard::take(Kind& kind, LeftOut& leftOut)
{
    leftOut = LeftOut{kind.format, kind.leftOut};
    kind.leftOut = 0;
}
