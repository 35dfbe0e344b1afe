/*
 * Filters what reaches the text edit, in plain or masked mode. In masked mode the document holds
 * only stars, while m_hiddenValue holds the characters; typing and insertPlainText both go through
 * appendMasked, which adds equally many to each. Plain text goes straight to QTextEdit.
 */
#include "widgets/inputs/CQSTextEdit.h"

#include "core/DebugLog.h"

#include <QKeyEvent>
#include <QTextCursor>

CQSTextEdit::CQSTextEdit(QWidget* parent) : QTextEdit(parent) {}

CQSTextEdit::~CQSTextEdit() = default;

void CQSTextEdit::setEchoType(int type)
{
    m_echoType = type;
    m_hiddenValue.clear();
}

static bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Only printable characters are kept: control characters (Escape, Delete,
// Tab...) would otherwise become invisible parts of the real text.
static QString printableOnly(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if (c.isPrint())
            kept.append(c);
    }
    return kept;
}

void CQSTextEdit::appendMasked(const QString& text)
{
    const QString kept = printableOnly(text);
    if (kept.isEmpty())
        return;
    m_hiddenValue.append(kept);
    // The base class is named on purpose: this class's own insertPlainText would call appendMasked
    // again without end.
    QTextEdit::insertPlainText(QString(kept.size(), QLatin1Char('*')));
}

void CQSTextEdit::insertPlainText(QString text)
{
    if (m_echoType == kMaskedEcho)
        appendMasked(text);
    else
        QTextEdit::insertPlainText(text);
}

void CQSTextEdit::maskedKeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Backspace) {
        QTextCursor cursor = textCursor();
        // At the start of the text the cursor stays put and the star after it goes; the stars look
        // alike, and the kept text loses its last character. On an empty field neither step
        // changes anything.
        cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor);
        cursor.deleteChar();
        setTextCursor(cursor);
        m_hiddenValue.chop(1);
        return;
    }
    // Checked before the key is added: 15 kept characters still let one more in, 16 do not.
    if (m_hiddenValue.size() < kMaskedTypedLimit)
        appendMasked(event->text());
}

void CQSTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (isEnterKey(event->key())) {
        DebugOutput("keyPressEvent: Key_Enter or Key_Return");
        // Returning leaves the event accepted, so Return does not go on to the parent widget.
        return;
    }
    if (m_echoType == kMaskedEcho) {
        maskedKeyPress(event);
        return;
    }
    if (toPlainText().size() < kPlainTypedLimit || event->key() == Qt::Key_Backspace)
        QTextEdit::keyPressEvent(event);
}

void CQSTextEdit::keyReleaseEvent(QKeyEvent* event)
{
    if (isEnterKey(event->key())) {
        DebugOutput("keyReleaseEvent: Key_Enter or Key_Return");
        return;
    }
    QTextEdit::keyReleaseEvent(event);
}

void CQSTextEdit::focusInEvent(QFocusEvent* event)
{
    emit focusInSignal();
    QTextEdit::focusInEvent(event);
}

void CQSTextEdit::focusOutEvent(QFocusEvent* event)
{
    emit focusOutSignal();
    QTextEdit::focusOutEvent(event);
}
