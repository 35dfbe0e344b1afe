/*
 * Makes, places and labels the message box's widgets. setupUi can be repeated for another screen
 * or width, creating only what is still missing, and it reports success only once the text label
 * and both buttons exist.
 */
#include "widgets/boxes/QMyMessageBoxUi.h"

#include "widgets/boxes/FramedBoxLook.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

// Has to run before the frame is destroyed, because the frame would delete its child widgets
// itself.
Ui_QMyMessageBox::~Ui_QMyMessageBox()
{
    delete okFilter;
    delete cancelFilter;
    delete okButton;
    delete cancelButton;
    delete textLabel_1;
}

int Ui_QMyMessageBox::setupUi(QFrame* frame, int screenWidth, int screenHeight, int type, int boxWidth)
{
    const int d = effectiveBoxWidth(boxWidth);
    frame->setGeometry((screenWidth - d) / 2, (screenHeight - 220) / 2, d, 220);

    if (!textLabel_1)
        textLabel_1 = FramedBoxLook::makeLabel(frame, "textLabel_1");
    if (!textLabel_1)
        return -1;
    textLabel_1->setGeometry(30, 20, d - 60, 120);
    // Set on every call, so the alignment follows the type given: left-aligned beside two buttons,
    // centred above a lone OK.
    textLabel_1->setAlignment(type == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (!FramedBoxLook::layOutOkCancel(frame, type, d, 160, okButton, cancelButton, okFilter, cancelFilter))
        return -1;
    retranslateUi(frame);
    return 0;
}

// The message itself is left as the owner set it.
void Ui_QMyMessageBox::retranslateUi(QFrame* frame)
{
    FramedBoxLook::applyBackground(frame);
    if (okButton)
        okButton->setText(QCoreApplication::translate("QMyMessageBox", "OK"));
    if (cancelButton)
        cancelButton->setText(QCoreApplication::translate("QMyMessageBox", "Cancel"));
}
