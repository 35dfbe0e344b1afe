/*
 * Makes, places and labels the warning box's widgets, sharing its width rule with the message box
 * and its button row with the other framed forms. The first setupUi creates whatever is missing;
 * later calls reuse it, so texts and the tick are kept while the geometry follows the new screen
 * and width.
 */
#include "widgets/boxes/QMyMessageBox2Ui.h"

#include "widgets/boxes/FramedBoxLook.h"
#include "widgets/boxes/QMyMessageBoxUi.h"
#include "widgets/focus/CKbMsFilter.h"
#include "widgets/style/SharedStyles.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// Must run while the frame is still alive, since the frame would otherwise delete these children
// first and leave the pointers dangling. The filters go before their buttons.
Ui_QMyMessageBox2::~Ui_QMyMessageBox2()
{
    delete okFilter;
    delete cancelFilter;
    delete okButton;
    delete cancelButton;
    delete textLabel_1;
    delete textLabel_2;
    delete iconLabel;
    delete titleLabel;
    delete showCheckBox;
    delete checkBoxLabel;
}

int Ui_QMyMessageBox2::setupUi(QFrame* frame, int screenWidth, int screenHeight, int type, int boxWidth)
{
    // A boxWidth of 300 gives 540, so on a 1920x1080 screen the box stands at (690, 395).
    const int d = Ui_QMyMessageBox::effectiveBoxWidth(boxWidth);
    frame->setGeometry((screenWidth - d) / 2, (screenHeight - 290) / 2, d, 290);

    if (!iconLabel) {
        iconLabel = FramedBoxLook::makeLabel(frame, "iconLabel");
        iconLabel->setPixmap(QPixmap(QStringLiteral(":/res/res/monitor/warning.png")));
    }
    if (!titleLabel) {
        titleLabel = FramedBoxLook::makeLabel(frame, "titleLabel");
        titleLabel->setFont(QFont(QStringLiteral("Arial"), 32));
        titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    if (!textLabel_1)
        textLabel_1 = FramedBoxLook::makeLabel(frame, "textLabel_1");
    if (!textLabel_2)
        textLabel_2 = FramedBoxLook::makeLabel(frame, "textLabel_2");
    // The tick is cleared only when the check box is made, so a repeated layout does not lose the
    // user's choice.
    if (!showCheckBox) {
        showCheckBox = new QCheckBox(frame);
        showCheckBox->setObjectName(QStringLiteral("showCheckBox"));
        showCheckBox->setStyle(SharedStyles::fusion());
        showCheckBox->setFont(frame->font());
        showCheckBox->setChecked(false);
    }
    // Made after the check box, so it is stacked above it and receives the clicks where the two
    // overlap.
    if (!checkBoxLabel)
        checkBoxLabel = FramedBoxLook::makeLabel(frame, "checkBoxLabel");
    if (!iconLabel || !titleLabel || !textLabel_1 || !textLabel_2 || !showCheckBox || !checkBoxLabel)
        return -1;

    iconLabel->setGeometry(30, 18, 42, 42);
    titleLabel->setGeometry(92, 18, d - 122, 46);
    textLabel_1->setGeometry(30, 80, d - 60, 60);
    textLabel_2->setGeometry(30, 140, d - 60, 30);
    // The check box carries no text itself. Its label begins 20 pixels further right, clear of the
    // tick mark, and both end at d - 30, the right margin of the texts above.
    showCheckBox->setGeometry(30, 190, d - 60, 30);
    checkBoxLabel->setGeometry(50, 190, d - 80, 30);
    // The row at 230 is 40 high and leaves 20 below it in the box of 290.
    if (!FramedBoxLook::layOutOkCancel(frame, type, d, 230, okButton, cancelButton, okFilter, cancelFilter))
        return -1;
    retranslateUi(frame);
    return 0;
}

// Sets only the fixed words. The main text, second text and check box text come from the owner and
// are not translated again here.
void Ui_QMyMessageBox2::retranslateUi(QFrame* frame)
{
    FramedBoxLook::applyBackground(frame);
    if (okButton)
        okButton->setText(QCoreApplication::translate("QMyMessageBox2", "OK"));
    if (cancelButton)
        cancelButton->setText(QCoreApplication::translate("QMyMessageBox2", "Cancel"));
    if (titleLabel)
        titleLabel->setText(QCoreApplication::translate("QMyMessageBox2", "Warning"));
}
