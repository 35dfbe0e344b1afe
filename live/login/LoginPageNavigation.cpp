#include "live/login/LoginPageNavigation.h"

#include "live/login/Ui_FramePwdInputKb.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QCheckBox>
#include <QHash>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace {

constexpr int kTableSize = 104;
constexpr int kFocusGroup = 0;

// One focusable widget's keys; a null target blocks the arrow. Tab runs
// address, port, user name, password, both remember boxes, Login, language
// and back to the address; Shift+Tab runs that cycle backwards, and from a
// Set button goes back to its field. Right steps from a field onto its Set
// button and Left back.
struct Links {
    const char* owner;
    bool swallowBlockedArrows;
    bool enterAsSpace;
    const char* up;
    const char* down;
    const char* left;
    const char* right;
    const char* tab;
    const char* backtab;
};

const std::array<Links, 12> kLinks{{
    {"lineEdit_Ip", false, false, nullptr, nullptr, nullptr, "pushBtn_SetIp", "lineEdit_Port", "comboBox"},
    {"lineEdit_Port", false, false, nullptr, nullptr, nullptr, "pushBtn_SetPort", "textEdit", "lineEdit_Ip"},
    {"textEdit", false, false, nullptr, nullptr, nullptr, "pushBtn_SetUserName", "lineEdit_Pwd", "lineEdit_Port"},
    {"lineEdit_Pwd", false, false, nullptr, nullptr, nullptr, "pushBtn_SetPassword", "checkBox_SaveIpPort", "textEdit"},
    {"checkBox_SaveIpPort", false, false, nullptr, nullptr, nullptr, nullptr, "checkBox_SaveIdPwd", "lineEdit_Pwd"},
    {"checkBox_SaveIdPwd", false, false, nullptr, nullptr, nullptr, nullptr, "pushBtn_Ok", "checkBox_SaveIpPort"},
    {"pushBtn_SetUserName", true, true, nullptr, nullptr, "textEdit", nullptr, "lineEdit_Pwd", "textEdit"},
    {"pushBtn_SetPassword", true, true, nullptr, nullptr, "lineEdit_Pwd", nullptr, "lineEdit_Ip", "lineEdit_Pwd"},
    {"pushBtn_SetIp", true, true, nullptr, nullptr, "lineEdit_Ip", nullptr, "lineEdit_Port", "lineEdit_Ip"},
    {"pushBtn_SetPort", true, true, nullptr, nullptr, "lineEdit_Port", nullptr, "pushBtn_Ok", "lineEdit_Port"},
    {"pushBtn_Ok", true, true, nullptr, nullptr, nullptr, nullptr, "comboBox", "checkBox_SaveIdPwd"},
    {"comboBox", false, true, nullptr, nullptr, nullptr, nullptr, "lineEdit_Ip", "pushBtn_Ok"},
}};

// Points the key of a filter at a new target.
void relink(CKbMsFilter* filter, int qtKey, QWidget* target)
{
    if (!filter)
        return;
    filter->UnRegisterKbAction(qtKey, nullptr);
    filter->RegisterKbAction(qtKey, target);
}

}  // namespace

LoginPageNavigation::LoginPageNavigation() = default;

LoginPageNavigation::~LoginPageNavigation()
{
    // Widgets that outlive the page's navigation stop asking its filters.
    for (const auto& filter : m_filters) {
        if (QWidget* owner = filter->owner())
            owner->removeEventFilter(filter.get());
    }
}

void LoginPageNavigation::install(const Ui_FramePwdInputKb& form)
{
    if (!m_filters.empty())
        return;
    m_form = &form;
    QHash<QString, QWidget*> byName;
    for (QWidget* widget : form.allWidgets())
        byName.insert(widget->objectName(), widget);
    auto find = [&](const char* name) { return name ? byName.value(QString::fromLatin1(name)) : nullptr; };

    for (const Links& links : kLinks) {
        QWidget* owner = find(links.owner);
        if (!owner)
            continue;
        auto filter = std::make_unique<CKbMsFilter>(kTableSize, links.swallowBlockedArrows, kFocusGroup, owner,
                                                    links.enterAsSpace);
        filter->RegisterKbAction(Qt::Key_Up, find(links.up));
        filter->RegisterKbAction(Qt::Key_Down, find(links.down));
        filter->RegisterKbAction(Qt::Key_Left, find(links.left));
        filter->RegisterKbAction(Qt::Key_Right, find(links.right));
        filter->RegisterKbAction(Qt::Key_Tab, find(links.tab));
        filter->RegisterKbAction(Qt::Key_Backtab, find(links.backtab));
        owner->installEventFilter(filter.get());
        m_filters.push_back(std::move(filter));
    }
}

void LoginPageNavigation::repointRememberTab(int state)
{
    if (!m_form)
        return;
    // With the address-remember box unchecked the other box is disabled, so
    // the cycle skips it both ways.
    QWidget* afterAddressBox =
        state != 0 ? static_cast<QWidget*>(m_form->checkBox_SaveIdPwd) : static_cast<QWidget*>(m_form->pushBtn_Ok);
    QWidget* beforeLogin = state != 0 ? static_cast<QWidget*>(m_form->checkBox_SaveIdPwd)
                                      : static_cast<QWidget*>(m_form->checkBox_SaveIpPort);
    relink(filterOf(m_form->checkBox_SaveIpPort), Qt::Key_Tab, afterAddressBox);
    relink(filterOf(m_form->pushBtn_Ok), Qt::Key_Backtab, beforeLogin);
}

CKbMsFilter* LoginPageNavigation::filterOf(const QWidget* widget) const
{
    for (const auto& filter : m_filters) {
        if (filter->owner() == widget)
            return filter.get();
    }
    return nullptr;
}
