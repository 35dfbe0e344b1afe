// "login-form": the login page's form on a frame that paints the page's
// background picture, fitted to the screen. It stands in for the page until
// the page itself can be made here.
#include "ScreenMakers.h"
#include "core/LangSetting.h"
#include "core/SessionGlobals.h"
#include "live/login/LoginPageScaling.h"
#include "live/login/Ui_FramePwdInputKb.h"
#include "widgets/inputs/CComboBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

class LoginFormPreview : public QFrame {
public:
    explicit LoginFormPreview(QWidget* parent)
        : QFrame(parent), m_background(QStringLiteral(":/res/res/ldsetting/login_bg.png"))
    {
        m_form.setupUi(this);
        m_form.applyPageStyle();
        m_scaling.record(m_form);
        fillLanguages();
        // As the page shows itself: the address field has the focus, so only
        // its Set button is up.
        m_form.pushBtn_SetPort->hide();
        m_form.pushBtn_SetUserName->hide();
        m_form.pushBtn_SetPassword->hide();
        m_form.checkBox_SaveIpPort->setChecked(true);
        m_form.checkBox_SaveIdPwd->setChecked(true);
    }

    void fit(QSize screen) { m_scaling.apply(this, m_form, screen); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.drawPixmap(rect(), m_background);
        painter.end();
        QFrame::paintEvent(event);
    }

private:
    // The list names, with the language being rendered selected.
    void fillLanguages()
    {
        fillLanguageList();
        const QString language = ScreenMakers::language();
        for (int i = 0; i < g_qstrLangList.size(); ++i) {
            m_form.comboBox->insertItem(i, g_qstrLangList.at(i));
            if (g_qstrLangList.at(i).toLower() == language)
                m_form.comboBox->setCurrentIndex(i);
        }
    }

    QPixmap m_background;
    Ui_FramePwdInputKb m_form;
    LoginPageScaling m_scaling;
};

QWidget* makeLoginForm(QWidget* parent, QSize screen)
{
    auto* page = new LoginFormPreview(parent);
    page->fit(screen);
    return page;
}

[[maybe_unused]] const bool registered = ScreenMakers::add("login-form", makeLoginForm);

}  // namespace
