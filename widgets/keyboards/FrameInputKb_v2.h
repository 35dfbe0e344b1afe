#pragma once
#include "widgets/keyboards/OnScreenKeyboardFrame.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <memory>

class CKbMsFilter;
class QPushButton;
class Ui_FrameInputKb_v2;

// The full on-screen keyboard: a frame that covers and dims its parent, with
// a panel holding a title, an edit field, the letters, digits, dot, slash,
// space bar, backspace, a Shift key (a caps lock) and a symbol key that puts
// 32 punctuation symbols on the keys, and Cancel and Done.
//
// Keys are pressed by the pointer (hovering gives a key the focus) or by the
// keyboard: arrows and Tab move between keys (focus group 2), Return presses
// the focused key. Done reports the text, Cancel empties the field and
// reports the cancel; either way the keyboard hides. Shift, symbol mode and
// the text survive a hide. The layout is a 1920x1080 design fitted to the
// parent's size.
class FrameInputKb_v2 : public OnScreenKeyboardFrame {
    Q_OBJECT
public:
    // Takes the size of parent at once (the design size without one). Starts
    // hidden.
    explicit FrameInputKb_v2(QWidget* parent, Qt::WindowFlags f = Qt::WindowFlags());
    ~FrameInputKb_v2() override;

    // Empties the field and types text into it (cut to the maximum length).
    void setDefaultEditText(QString text);

    bool isShiftOn() const { return m_shift; }
    bool isSymbolMode() const { return m_symbolMode; }

protected:
    void showEvent(QShowEvent* event) override;
    void retranslateForm() override;

private slots:
    void pushBtn_clicked();

private:
    // A navigation link that symbol mode points elsewhere.
    struct SymbolLink {
        CKbMsFilter* filter;
        int qtKey;
        QWidget* normal;
        QWidget* symbol;
    };

    void InitKbMsFilter();
    void InitPushBtnMap();
    void InitSymbolEnableMap(char allowance);
    void CreateSymbolMapTable();
    void CreateSymbolMap();
    void setButtonStyle();
    void SetSymbolButtonSEnable();
    void ResetKbMsFilter();
    void ResumeKbMsFilter();
    void InitSymbolLinks();
    static bool isCharacterCode(int code);
    QString capText(quint8 code) const;

    std::unique_ptr<Ui_FrameInputKb_v2> m_form;
    QMap<QPushButton*, quint8> m_keyMap;
    QMap<quint8, char> m_symbolMap;
    QMap<char, quint8> m_groupAAllowed;
    QMap<char, quint8> m_groupBAllowed;
    char m_symbolSource[32] = {};
    char m_keySymbols[38] = {};
    QList<CKbMsFilter*> m_filters;
    QHash<QWidget*, CKbMsFilter*> m_filterOf;
    QList<SymbolLink> m_symbolLinks;
    bool m_shift = false;
    bool m_symbolMode = false;
};
