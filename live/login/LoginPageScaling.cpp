#include "live/login/LoginPageScaling.h"

#include "live/login/LoginStyleSheets.h"
#include "live/login/Ui_FramePwdInputKb.h"
#include "widgets/inputs/CComboBox.h"
#include "widgets/inputs/CLineEdit_v2.h"
#include "widgets/inputs/CQSTextEdit.h"

#include <QCheckBox>
#include <QFrame>

namespace {

// Below this width the language box's arrow keeps 25x25.
constexpr int kMinimumArrowWidth = 25;
// The one screen on which the fields' fonts follow the mean of both factors.
constexpr QSize kMeanFontScreen(1024, 768);

// The fields' fonts at kMeanFontScreen: design size times the mean factor.
void applyMeanFieldFonts(const DesignScaler& scaler, const Ui_FramePwdInputKb& form, QSize screen)
{
    const float mean = (DesignScaler::factorX(screen) + DesignScaler::factorY(screen)) * 0.5f;
    const QList<QWidget*> fields{form.textEdit, form.lineEdit_Pwd, form.lineEdit_Ip, form.lineEdit_Port};
    for (QWidget* field : fields) {
        QFont font = scaler.designFont(field->objectName());
        if (font.pointSize() > 0)
            font.setPointSize(DesignScaler::roundScaled(font.pointSize(), mean));
        field->setFont(font);
    }
}

}  // namespace

void LoginPageScaling::record(const Ui_FramePwdInputKb& form)
{
    for (QWidget* widget : form.allWidgets())
        m_scaler.record(widget);
}

QSize LoginPageScaling::comboArrowSize(QSize screen)
{
    const int width = DesignScaler::roundScaled(LoginStyleSheets::kDesignArrow.width(), DesignScaler::factorX(screen));
    if (width < kMinimumArrowWidth)
        return QSize(kMinimumArrowWidth, kMinimumArrowWidth);
    return QSize(width,
                 DesignScaler::roundScaled(LoginStyleSheets::kDesignArrow.height(), DesignScaler::factorY(screen)));
}

QSize LoginPageScaling::checkIndicatorSize(QSize screen)
{
    return QSize(DesignScaler::roundScaled(LoginStyleSheets::kDesignIndicator.width(), DesignScaler::factorX(screen)),
                 DesignScaler::roundScaled(LoginStyleSheets::kDesignIndicator.height(), DesignScaler::factorY(screen)));
}

void LoginPageScaling::apply(QFrame* page, const Ui_FramePwdInputKb& form, QSize screen) const
{
    page->resize(screen);
    // Smaller screens scale every widget and font; larger ones keep the
    // design and move the two top-level blocks into the middle.
    m_scaler.applyCentring(screen, QList<QWidget*>{form.groupBox, form.comboBox});
    form.comboBox->setStyleSheet(LoginStyleSheets::comboBox(comboArrowSize(screen)));
    const QString checkSheet = LoginStyleSheets::checkBox(checkIndicatorSize(screen));
    form.checkBox_SaveIpPort->setStyleSheet(checkSheet);
    form.checkBox_SaveIdPwd->setStyleSheet(checkSheet);
    if (screen == kMeanFontScreen)
        applyMeanFieldFonts(m_scaler, form, screen);
}
