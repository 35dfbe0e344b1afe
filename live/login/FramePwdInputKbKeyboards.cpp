// The login page's on-screen keyboards: a Set button opens one for its
// field; Done puts the keyboard's text into the field, Cancel leaves it.
#include "live/login/FramePwdInputKb.h"

#include "widgets/focus/CKbMsFilter.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"
#include "widgets/keyboards/FrameInputKb_v2.h"
#include "widgets/keyboards/FrameInputNumKb.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Lends the login fields two on-screen keyboards: a number pad for the port and a text keyboard
// shared by address, user name and password. openKeyboard() sets the keyboard up for one field and
// connects its done and cancel signals to that field's slots. Each of those slots ends in
// endKeyboard(), which drops the connections, resets the focus group and focuses the field. The
// next opening relies on that, because connections add up instead of replacing each other.
constexpr int kDialogGroup = 2;
constexpr int kNoGroup = -1;
constexpr int kAddressMaxLength = 127;
constexpr int kPortMaxLength = 5;
constexpr int kUserMaxLength = 32;
constexpr int kPasswordMaxLength = 16;

}  // namespace

void FramePwdInputKb::openKeyboard(QPushButton* setButton)
{
    // The current group is one static value shared by all key filters, so both Done and Cancel
    // must reset it through endKeyboard(). The page's own navigation filters are made with group
    // 0.
    CKbMsFilter::m_nCurrentGroupID = kDialogGroup;
    OnScreenKeyboardFrame* keyboard = nullptr;
    if (setButton == m_ui.pushBtn_SetPort) {
        // Made on first use with the page as parent and then kept, so everything set below must be
        // set again at each opening.
        if (!m_numberPad)
            m_numberPad = new FrameInputNumKb(this);
        m_numberPad->setMaxWordCounts(kPortMaxLength);
        m_numberPad->setDefaultEditText(m_ui.lineEdit_Port->text());
        m_numberPad->setEchoType(QLineEdit::Normal);
        // The port borrows the address label, which reads "IP Address/Port"; label_Port holds only
        // a colon.
        m_numberPad->setPageTitle(m_ui.label_Ip->text());
        connect(m_numberPad, &OnScreenKeyboardFrame::InputEditDone, this, &FramePwdInputKb::slotGetInputPort);
        connect(m_numberPad, &OnScreenKeyboardFrame::InputEditCancel, this, &FramePwdInputKb::slotPortRestoreFocus);
        keyboard = m_numberPad;
    } else {
        if (!m_textKeyboard)
            m_textKeyboard = new FrameInputKb_v2(this);
        QString text;
        QString title;
        // The defaults describe the address field; the user name and password branches override
        // what differs. The member pointers let one pair of connects below serve all three fields.
        int maxLength = kAddressMaxLength;
        QLineEdit::EchoMode echo = QLineEdit::Normal;
        void (FramePwdInputKb::*done)(QString) = &FramePwdInputKb::slotGetInputIp;
        void (FramePwdInputKb::*cancel)() = &FramePwdInputKb::slotIpRestoreFocus;
        if (setButton == m_ui.pushBtn_SetIp) {
            text = m_ui.lineEdit_Ip->text();
            title = m_ui.label_Ip->text();
        } else if (setButton == m_ui.pushBtn_SetUserName) {
            text = userName();
            title = m_ui.label_UserName->text();
            maxLength = kUserMaxLength;
            done = &FramePwdInputKb::slotGetInputID;
            cancel = &FramePwdInputKb::slotIDRestoreFocus;
        } else {
            text = m_ui.lineEdit_Pwd->text();
            title = m_ui.label_Pwd->text();
            maxLength = kPasswordMaxLength;
            echo = QLineEdit::Password;
            done = &FramePwdInputKb::slotGetInputPwd;
            cancel = &FramePwdInputKb::slotPwdRestoreFocus;
        }
        m_textKeyboard->setMaxWordCounts(maxLength);
        m_textKeyboard->setDefaultEditText(text);
        // Needed at each opening: after the password has set masked echo, the address would
        // otherwise be typed masked too.
        m_textKeyboard->setEchoType(echo);
        m_textKeyboard->setPageTitle(title);
        connect(m_textKeyboard, &OnScreenKeyboardFrame::InputEditDone, this, done);
        connect(m_textKeyboard, &OnScreenKeyboardFrame::InputEditCancel, this, cancel);
        keyboard = m_textKeyboard;
    }
    keyboard->show();
    keyboard->raise();
    clearFocus();
    keyboard->setFocus();
}

void FramePwdInputKb::disconnectKeyboard()
{
    // The casts give both list entries the same base type, which the braced list needs. A keyboard
    // not opened yet is still null.
    for (OnScreenKeyboardFrame* keyboard :
         {static_cast<OnScreenKeyboardFrame*>(m_textKeyboard), static_cast<OnScreenKeyboardFrame*>(m_numberPad)}) {
        if (!keyboard)
            continue;
        // The null slot matches whichever of the page's slots is connected. If slotGetInputID
        // stayed connected after a user name entry, the next address typed would also be written
        // into the user name.
        disconnect(keyboard, &OnScreenKeyboardFrame::InputEditDone, this, nullptr);
        disconnect(keyboard, &OnScreenKeyboardFrame::InputEditCancel, this, nullptr);
    }
}

void FramePwdInputKb::endKeyboard(QWidget* field)
{
    CKbMsFilter::m_nCurrentGroupID = kNoGroup;
    disconnectKeyboard();
    field->setFocus();
}

void FramePwdInputKb::on_pushBtn_SetIp_clicked() { openKeyboard(m_ui.pushBtn_SetIp); }
void FramePwdInputKb::on_pushBtn_SetPort_clicked() { openKeyboard(m_ui.pushBtn_SetPort); }
void FramePwdInputKb::on_pushBtn_SetUserName_clicked() { openKeyboard(m_ui.pushBtn_SetUserName); }
void FramePwdInputKb::on_pushBtn_SetPassword_clicked() { openKeyboard(m_ui.pushBtn_SetPassword); }

void FramePwdInputKb::slotGetInputIp(QString text)
{
    m_ui.lineEdit_Ip->setText(text);
    endKeyboard(m_ui.lineEdit_Ip);
}

void FramePwdInputKb::slotGetInputPort(QString text)
{
    m_ui.lineEdit_Port->setText(text);
    endKeyboard(m_ui.lineEdit_Port);
}

void FramePwdInputKb::slotGetInputID(QString text)
{
    setUserName(text);
    endKeyboard(m_ui.textEdit);
}

void FramePwdInputKb::slotGetInputPwd(QString text)
{
    m_ui.lineEdit_Pwd->setText(text);
    endKeyboard(m_ui.lineEdit_Pwd);
}

// The address keyboard's cancel, too, gives the focus back to its field, so
// that keys reach the page again.
void FramePwdInputKb::slotIpRestoreFocus() { endKeyboard(m_ui.lineEdit_Ip); }
void FramePwdInputKb::slotPortRestoreFocus() { endKeyboard(m_ui.lineEdit_Port); }
void FramePwdInputKb::slotIDRestoreFocus() { endKeyboard(m_ui.textEdit); }
void FramePwdInputKb::slotPwdRestoreFocus() { endKeyboard(m_ui.lineEdit_Pwd); }
