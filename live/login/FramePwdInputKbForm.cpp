// The login page's form: building it, fitting it to the screen, painting
// the background, and the Tab target of the address-remember box.
#include "live/login/FramePwdInputKb.h"

#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"

#include <QCursor>
#include <QPainter>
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
    m_background.load(QString::fromLatin1(kBackground));
    m_navigation.install(m_ui);
    m_scaling.record(m_ui);
}

void FramePwdInputKb::adjustSize(int width, int height) { slotChgResolution(width, height); }

void FramePwdInputKb::slotChgResolution(int width, int height) { m_scaling.apply(this, m_ui, QSize(width, height)); }

void FramePwdInputKb::resizeEvent(QResizeEvent* event)
{
    adjustSize(event->size().width(), event->size().height());
    QFrame::resizeEvent(event);
}

void FramePwdInputKb::paintEvent(QPaintEvent*)
{
    if (!isVisible())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

int FramePwdInputKb::ChangeIpPortCheckBoxTabFocus(int state)
{
    m_navigation.repointRememberTab(state);
    return 1;
}
