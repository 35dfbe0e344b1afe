#pragma once
#include "widgets/keyboards/OnScreenKeyboardFrame.h"

#include <QList>
#include <QMap>
#include <memory>

class CKbMsFilter;
class QPushButton;
class Ui_FrameInputNumKb;

// The numeric keypad: a frame that covers and dims its parent, with a panel
// holding a title, an edit field that takes digits and "/" (at most 11
// characters), the twelve keys, Cancel and Done. Keys are pressed by the
// pointer (hovering gives a key the focus) or by the keyboard: arrows and Tab
// move between the keys (focus group 2), Return presses the focused key.
// Done reports the text, Cancel empties the field and reports the cancel;
// either way the keypad hides.
class FrameInputNumKb : public OnScreenKeyboardFrame {
    Q_OBJECT
public:
    // Takes the size of parent at once (the design size without one). Starts
    // hidden.
    explicit FrameInputNumKb(QWidget* parent, Qt::WindowFlags f = Qt::WindowFlags());
    ~FrameInputNumKb() override;

    // Empties the field, types text into it (a text the field refuses leaves
    // it empty; a long one is cut to the maximum length) and focuses it.
    void setDefaultEditText(QString text);

protected:
    void retranslateForm() override;

private slots:
    void pushBtn_clicked();

private:
    void InitKbMsFilter();
    void InitPushBtnMap();

    std::unique_ptr<Ui_FrameInputNumKb> m_form;
    QMap<QPushButton*, quint8> m_keyMap;
    QList<CKbMsFilter*> m_filters;
};
