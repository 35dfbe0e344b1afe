#pragma once
#include <QLineEdit>

// One number field of the IP-address keypad. It remembers the selection the
// toolkit drops when the field loses the focus, so that the on-screen
// backspace (a key that takes the focus) still deletes the selected text;
// and with a hardware keyboard a full field hands the input on to the next
// field, whose text it selects.
class CIpLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CIpLineEdit(QWidget* parent = nullptr);
    ~CIpLineEdit() override;

    void setNextField(QWidget* next) { m_nextField = next; }
    QWidget* nextField() const { return m_nextField; }

    // Remembers the selection, then selects.
    void setSelection(int start, int length);
    // Selects the remembered selection again (and forgets it), then deletes
    // the selected text or the character before the cursor.
    void backspace();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void slotSelectionChange();

private:
    void forgetSelection();

    QWidget* m_nextField = nullptr;
    int m_selectionStart = -1;
    int m_selectionLength = -1;
    bool m_armed = false;
};
