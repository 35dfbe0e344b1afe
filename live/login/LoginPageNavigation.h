#pragma once
#include <memory>
#include <vector>

class CKbMsFilter;
class QWidget;
class Ui_FramePwdInputKb;

// Arrow-key, Tab and Shift+Tab navigation between the login page's twelve
// focusable widgets: one CKbMsFilter (focus group 0) per widget, installed
// as its event filter and owned here.
class LoginPageNavigation {
public:
    LoginPageNavigation();
    ~LoginPageNavigation();
    LoginPageNavigation(const LoginPageNavigation&) = delete;
    LoginPageNavigation& operator=(const LoginPageNavigation&) = delete;

    // Makes and installs the filters for the form's widgets (once).
    void install(const Ui_FramePwdInputKb& form);
    // Tab of the address-remember box goes to the other remember box when
    // state is not 0 and to Login when it is 0 (the other box is disabled
    // then); Shift+Tab from Login follows the same way back.
    void repointRememberTab(int state);
    // The filter installed on widget, or null.
    CKbMsFilter* filterOf(const QWidget* widget) const;

private:
    const Ui_FramePwdInputKb* m_form = nullptr;
    std::vector<std::unique_ptr<CKbMsFilter>> m_filters;
};
