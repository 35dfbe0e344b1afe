#pragma once
#include "live/login/LoginPageNavigation.h"
#include "live/login/LoginPageScaling.h"
#include "live/login/Ui_FramePwdInputKb.h"

#include <QByteArray>
#include <QFrame>
#include <QPixmap>
#include <QString>

class CDialog;
class CHotKey;
class FrameInputKb_v2;
class FrameInputNumKb;
class LoginInputGate;
class LoginStatusCheck;
class QTimer;

// The login page: the first screen and the one shown again after every
// logout. It takes the recorder's address and port, the user name and the
// password (each also through an on-screen keyboard), two remember options
// and the interface language; checks the credentials against the recorder;
// fills the session values; and builds and starts the session objects
// through sessionSteps(). After a logout its clean-up timer removes them.
//
// Split by concern: FramePwdInputKb.cpp (construction, showing, fields,
// remember options, language), FramePwdInputKbForm.cpp (form, scaling,
// painting, navigation), FramePwdInputKbKeyboards.cpp (on-screen keyboards),
// FramePwdInputKbLogin.cpp (the login, its status request and the session).
class FramePwdInputKb : public QFrame {
    Q_OBJECT
public:
    explicit FramePwdInputKb(QWidget* parent = nullptr);
    ~FramePwdInputKb() override;

    // Echo type of the user-name field: 0 plain, 1 masked.
    void setEchoType(int type);
    void setPageTitle(const QString& title);

    // Lays the page out for a screen of the given size (see LoginPageScaling).
    void adjustSize(int width, int height);
    // Re-points the Tab key of the address-remember box (to the other
    // remember box when state is not 0, else to Login). Returns 1.
    int ChangeIpPortCheckBoxTabFocus(int state);

    const Ui_FramePwdInputKb& form() const { return m_ui; }
    QTimer* cleanupTimer() const { return m_cleanupTimer; }
    CDialog* messageDialog() const { return m_dialog; }
    // The page's background picture, null while it is let go.
    const QPixmap& background() const { return m_background; }
    FrameInputKb_v2* textKeyboard() const { return m_textKeyboard; }
    FrameInputNumKb* numberPad() const { return m_numberPad; }

    // A login runs from Login pressed until its session is built or it
    // failed; meanwhile the page ignores its own input.
    bool loginRunning() const;
    // Gives up a login whose status request is still waiting: the request
    // stops within a second and its result is dropped.
    void abandonLogin();

public slots:
    void slotChgResolution(int width, int height);

    void on_pushBtn_Ok_clicked();
    void on_pushBtn_SetIp_clicked();
    void on_pushBtn_SetPort_clicked();
    void on_pushBtn_SetUserName_clicked();
    void on_pushBtn_SetPassword_clicked();

    void slotGetInputIp(QString text);
    void slotGetInputPort(QString text);
    void slotGetInputID(QString text);
    void slotGetInputPwd(QString text);
    void slotIpRestoreFocus();
    void slotPortRestoreFocus();
    void slotIDRestoreFocus();
    void slotPwdRestoreFocus();

    void slotIpEditFocusIn();
    void slotPortEditFocusIn();
    void slotUserNameEditFocusIn();
    void slotUserPwdEditFocusIn();
    void slotIpEditFocusOut();
    void slotPortEditFocusOut();
    void slotUserNameEditFocusOut();
    void slotUserPwdEditFocusOut();

    void on_checkBox_SaveIpPort_stateChanged(int state);
    void on_checkBox_SaveIdPwd_stateChanged(int state);
    void on_comboBox_currentIndexChanged(int index);
    void on_comboBox_textActivated(const QString& text);
    void slotDialogAccepted();
    void slotLogoutTimeout();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Form (FramePwdInputKbForm.cpp).
    void buildForm();
    void connectFormSignals();

    // Fields and language (FramePwdInputKb.cpp).
    void fillLanguageBox();
    void selectStoredLanguage();
    void connectFieldFocusSignals();
    void showOnlySetButton(QPushButton* button);
    void keepSetButtonIfFocused(QPushButton* button);
    // The user-name field's text (the kept text when it is masked).
    QString userName() const;
    void setUserName(const QString& text);

    // Keyboards (FramePwdInputKbKeyboards.cpp).
    void openKeyboard(QPushButton* setButton);
    void disconnectKeyboard();
    // Ends the keyboard's use: input back to the page, its connections
    // cut, the focus on field.
    void endKeyboard(QWidget* field);

    // Login (FramePwdInputKbLogin.cpp).
    bool Validating();
    void statusChecked(int result);
    void endLogin();
    bool buildSession();
    // The build goes on only while its session still exists: nothing
    // removed the objects, and no logout cleared the credentials.
    bool sessionStillBuilding(unsigned serial) const;
    void failBuild(const char* logLine, bool showMessage);
    void rememberLogin();
    void deleteSessionObjects();

    Ui_FramePwdInputKb m_ui;
    LoginPageNavigation m_navigation;
    LoginPageScaling m_scaling;
    QPixmap m_background;

    CDialog* m_dialog = nullptr;
    FrameInputKb_v2* m_textKeyboard = nullptr;
    FrameInputNumKb* m_numberPad = nullptr;
    QTimer* m_cleanupTimer = nullptr;
    CHotKey* m_hotKey = nullptr;

    LoginStatusCheck* m_statusCheck = nullptr;
    LoginInputGate* m_inputGate = nullptr;
    bool m_loginRunning = false;
    // Counts the removals of session objects.
    unsigned m_sessionSerial = 0;
    QByteArray m_address;
    QByteArray m_user;
    QByteArray m_password;
    int m_port = 0;
};
