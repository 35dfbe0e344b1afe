// The login page's form: building it, fitting it to the screen, painting
// the background, and the Tab target of the address-remember box.
#include "live/login/FramePwdInputKb.h"

#include "widgets/inputs/CComboBox.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"

#include <QCheckBox>
#include <QCursor>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QResizeEvent>

namespace {

const char* const kArrowCursor = ":/res/res/Arrow_48.png";
const char* const kBackground = ":/res/res/ldsetting/login_bg.png";
constexpr int kArrowHotSpot = 3;

}  // namespace

void FramePwdInputKb::buildForm()
{
    m_ui.setupUi(this);
    m_ui.applyPageStyle();
    m_ui.lineEdit_Port->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0123456789]+")), m_ui.lineEdit_Port));
    const QCursor arrow(QPixmap(QString::fromLatin1(kArrowCursor)), kArrowHotSpot, kArrowHotSpot);
    const QList<QWidget*> withArrow = {this,          m_ui.lineEdit_Pwd, m_ui.widget,
                                       m_ui.textEdit, m_ui.lineEdit_Ip,  m_ui.lineEdit_Port};
    for (QWidget* widget : withArrow)
        widget->setCursor(arrow);
    connectFormSignals();
    m_navigation.install(m_ui);
    m_scaling.record(m_ui);
}

void FramePwdInputKb::connectFormSignals()
{
    connect(m_ui.pushBtn_Ok, &QPushButton::clicked, this, &FramePwdInputKb::on_pushBtn_Ok_clicked);
    connect(m_ui.pushBtn_SetIp, &QPushButton::clicked, this, &FramePwdInputKb::on_pushBtn_SetIp_clicked);
    connect(m_ui.pushBtn_SetPort, &QPushButton::clicked, this, &FramePwdInputKb::on_pushBtn_SetPort_clicked);
    connect(m_ui.pushBtn_SetUserName, &QPushButton::clicked, this, &FramePwdInputKb::on_pushBtn_SetUserName_clicked);
    connect(m_ui.pushBtn_SetPassword, &QPushButton::clicked, this, &FramePwdInputKb::on_pushBtn_SetPassword_clicked);
    connect(m_ui.checkBox_SaveIpPort, &QCheckBox::stateChanged, this,
            &FramePwdInputKb::on_checkBox_SaveIpPort_stateChanged);
    connect(m_ui.checkBox_SaveIdPwd, &QCheckBox::stateChanged, this,
            &FramePwdInputKb::on_checkBox_SaveIdPwd_stateChanged);
    connect(m_ui.comboBox, &QComboBox::currentIndexChanged, this, &FramePwdInputKb::on_comboBox_currentIndexChanged);
    connect(m_ui.comboBox, &QComboBox::textActivated, this, &FramePwdInputKb::on_comboBox_textActivated);
}

void FramePwdInputKb::adjustSize(int width, int height) { slotChgResolution(width, height); }

void FramePwdInputKb::slotChgResolution(int width, int height) { m_scaling.apply(this, m_ui, QSize(width, height)); }

void FramePwdInputKb::resizeEvent(QResizeEvent* event)
{
    adjustSize(event->size().width(), event->size().height());
    QFrame::resizeEvent(event);
}

// The background is a picture of the screen's size: loaded when the page is
// drawn, and let go while the page is hidden behind a session. It is read
// past the pixmap cache, which would keep it all the same.
void FramePwdInputKb::paintEvent(QPaintEvent*)
{
    if (!isVisible())
        return;
    if (m_background.isNull())
        m_background = QPixmap::fromImage(QImage(QString::fromLatin1(kBackground)));
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

void FramePwdInputKb::hideEvent(QHideEvent* event)
{
    m_background = QPixmap();
    QFrame::hideEvent(event);
}

int FramePwdInputKb::ChangeIpPortCheckBoxTabFocus(int state)
{
    m_navigation.repointRememberTab(state);
    return 1;
}
