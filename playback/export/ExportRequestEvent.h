#pragma once
// A request of the decoding or audio thread (or of the frame queueing) for
// the running export, posted to the playback window and carried out in the
// GUI thread; released for the thread checker where it is posted, acquired
// where the window first reads it. A continuation request carries the answer its thread waits
// for; an event deleted unanswered (the window went) answers false.

#include "core/CustomEventIds.h"
#include "core/ThreadHandOver.h"
#include "playback/export/ExportAnswer.h"

#include <QEvent>

#include <memory>

class ExportRequestEvent : public QEvent {
public:
    static constexpr QEvent::Type kType = customEventType(CustomEventId::ExportRequest);
    enum class Kind { Pause, Play, Stop, Error, NextFile };

    ExportRequestEvent(Kind kind, int code = 0) : QEvent(kType), m_kind(kind), m_code(code) {}
    ExportRequestEvent(int width, int height, std::shared_ptr<ExportAnswer> answer)
        : QEvent(kType), m_kind(Kind::NextFile), m_width(width), m_height(height), m_answer(std::move(answer))
    {
    }
    ~ExportRequestEvent() override
    {
        // Also when it is dropped undelivered with its receiver.
        ThreadHandOver::acquire(this);
        if (m_answer)
            m_answer->give(false);
    }
    ExportRequestEvent(const ExportRequestEvent&) = delete;
    ExportRequestEvent& operator=(const ExportRequestEvent&) = delete;

    Kind kind() const { return m_kind; }
    int code() const { return m_code; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void answer(bool result) const
    {
        if (m_answer)
            m_answer->give(result);
    }

private:
    Kind m_kind;
    int m_code = 0;
    int m_width = 0;
    int m_height = 0;
    std::shared_ptr<ExportAnswer> m_answer;
};
