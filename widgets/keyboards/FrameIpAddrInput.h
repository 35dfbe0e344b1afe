#pragma once
#include "widgets/keyboards/KeyboardFitting.h"

#include <QFrame>
#include <QList>
#include <memory>

class CIpLineEdit;
class CKbMsFilter;
class QValidator;
class Ui_FrameIpAddrInput;

// On-screen keypad for an IPv4 address: four number fields (0 to 255, at
// most three digits) separated by dots, digit keys that type into the field
// the user was last in, a dot key that moves to the next field, backspace,
// Done and Cancel. A full field passes the input on to the next one. Done
// reports "a.b.c.d" (an empty field as "000") with the type number the owner
// set with the title; Cancel reports the type; either way the keypad hides
// and the fields keep their texts.
class FrameIpAddrInput : public QFrame {
    Q_OBJECT
public:
    // Takes the size of parent at once (the design size without one). Starts
    // hidden.
    explicit FrameIpAddrInput(QWidget* parent, Qt::WindowFlags f = Qt::WindowFlags());
    ~FrameIpAddrInput() override;

    void setPageTitle(QString title, int type);
    // The four numbers of the address, first to last; set as they are
    // (cut to three characters).
    void setAddressFields(QString a, QString b, QString c, QString d);
    void adjustSize(int w, int h);
    using QFrame::adjustSize;

signals:
    void inputDataReady(int type, QString strData);
    void InputEditCancel(int type);

public slots:
    void slotChgResolution(int w, int h);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab and Shift+Tab from the widgets without a navigation filter (the
    // fields and most keys) follow the form's focus chain and wrap around
    // inside the keypad.
    bool focusNextPrevChild(bool next) override;

private slots:
    void on_pushBtn_NoZero_clicked() { getInputFromBtnClick('0'); }
    void on_pushBtn_NoOne_clicked() { getInputFromBtnClick('1'); }
    void on_pushBtn_NoTwo_clicked() { getInputFromBtnClick('2'); }
    void on_pushBtn_NoThree_clicked() { getInputFromBtnClick('3'); }
    void on_pushBtn_NoFour_clicked() { getInputFromBtnClick('4'); }
    void on_pushBtn_NoFive_clicked() { getInputFromBtnClick('5'); }
    void on_pushBtn_NoSix_clicked() { getInputFromBtnClick('6'); }
    void on_pushBtn_NoSeven_clicked() { getInputFromBtnClick('7'); }
    void on_pushBtn_NoEight_clicked() { getInputFromBtnClick('8'); }
    void on_pushBtn_NoNine_clicked() { getInputFromBtnClick('9'); }
    void on_pushBtn_Dot_clicked();
    void on_pushBtn_Backspace_clicked() { getInputFromBtnClick(8); }
    void on_pushBtn_Ok_clicked();
    void on_pushBtn_Cancel_clicked();
    void slotfocusChanged(QWidget* old, QWidget* now);

private:
    void getInputFromBtnClick(char c);
    // The number fields in address order (the first number first).
    QList<CIpLineEdit*> fields() const;
    // The field after field in the address, or null after the last one.
    CIpLineEdit* nextOf(const QWidget* field) const;
    void stopFollowingFocus();

    std::unique_ptr<Ui_FrameIpAddrInput> m_form;
    CIpLineEdit* m_current = nullptr;
    QValidator* m_validator = nullptr;
    int m_type = -1;
    KeyboardFitting m_fitting;
    QList<CKbMsFilter*> m_filters;
};
