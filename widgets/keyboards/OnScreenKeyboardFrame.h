#pragma once
#include "widgets/keyboards/KeyboardFitting.h"

#include <QFrame>
#include <QLineEdit>

class QLabel;

// What the full keyboard and the numeric keypad share: a frame that covers
// its parent, a title, one edit field whose text Done reports and Cancel
// discards (the frame hides itself either way), hover focus on its keys,
// re-translation, and the fitting of its 1920x1080 design to the parent.
class OnScreenKeyboardFrame : public QFrame {
    Q_OBJECT
public:
    void setPageTitle(const QString& title);
    void setMaxWordCounts(int n);
    void setEchoType(QLineEdit::EchoMode mode);
    // Lays the frame out for a parent of w x h pixels.
    void adjustSize(int w, int h);
    using QFrame::adjustSize;

signals:
    // Emitted by Done with the field's text, before the frame hides.
    void InputEditDone(QString postStr);
    // Emitted by Cancel after the field was emptied, before the frame hides.
    void InputEditCancel();

protected:
    OnScreenKeyboardFrame(QWidget* parent, Qt::WindowFlags f, const char* unitName, KeyboardFitting::LogStyle logStyle);

    // Called by the subclass once its form exists: the title, the field and
    // the panel that is centred on larger parents.
    void attachForm(QLabel* title, QLineEdit* field, QWidget* panel);
    // Empties the field and types text into it (validator and maximum length
    // apply).
    void typeDefaultText(const QString& text);
    KeyboardFitting& fitting() { return m_fitting; }
    virtual void retranslateForm() = 0;

    QLineEdit* field() const { return m_field; }

    bool eventFilter(QObject* obj, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Every focusable widget has a navigation filter for Tab and Shift+Tab;
    // should one pass them on, they still wrap around inside the keyboard.
    bool focusNextPrevChild(bool next) override;

protected slots:
    void pushBtn_done_clicked();
    void pushBtn_cancel_clicked();
    void slotChgResolution(int w, int h);

private:
    QLabel* m_title = nullptr;
    QLineEdit* m_field = nullptr;
    KeyboardFitting m_fitting;
};
