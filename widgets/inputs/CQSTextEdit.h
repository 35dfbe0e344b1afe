#pragma once
#include <QTextEdit>

// The login page's one-line user-name field. Return and Enter never make a
// second line. Plain (echo type 0): at most 32 typed characters, after
// which only Backspace works. Masked (echo type 1): shows one "*" per
// character and keeps the real text apart, at most 16 typed characters.
class CQSTextEdit : public QTextEdit {
    Q_OBJECT
public:
    static constexpr int kMaskedEcho = 1;
    static constexpr int kPlainTypedLimit = 32;
    static constexpr int kMaskedTypedLimit = 16;

    explicit CQSTextEdit(QWidget* parent = nullptr);
    ~CQSTextEdit() override;

    // 1 masked, any other value plain; empties the kept text (the text
    // shown is not touched).
    void setEchoType(int type);
    int echoType() const { return m_echoType; }
    // The real text in masked mode.
    const QString& hiddenValue() const { return m_hiddenValue; }

public slots:
    // Plain: inserts text at the cursor. Masked: appends text to the kept
    // text and shows one "*" per character. No length limit.
    void insertPlainText(QString text);

signals:
    void focusInSignal();
    void focusOutSignal();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void maskedKeyPress(QKeyEvent* event);
    void appendMasked(const QString& text);

    QString m_hiddenValue;
    int m_echoType = 0;
};
