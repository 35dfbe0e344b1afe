/*
 * Makes, places and labels the about box's widgets. The first setupUi creates them, and later
 * calls find the pointers set and only recentre the frame and repeat the layout and texts.
 */
#include "widgets/boxes/QAboutDialogUi.h"

#include "widgets/boxes/BoxButtonFilters.h"
#include "widgets/boxes/FramedBoxLook.h"
#include "widgets/focus/CKbMsFilter.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

// The widgets are also children of the frame, so this must run while the frame still exists. Each
// one then leaves its parent's child list as it is deleted, and the frame does not delete it
// again. The filter goes before the button it was made for.
Ui_QAboutDialog::~Ui_QAboutDialog()
{
    delete closeFilter;
    delete closeButton;
    delete appversionLabel_1;
    delete appversionLabel_2;
}

int Ui_QAboutDialog::setupUi(QFrame* frame, int screenWidth, int screenHeight)
{
    // On a 1920x1080 screen this puts the box at (710, 475).
    frame->setGeometry((screenWidth - 500) / 2, (screenHeight - 130) / 2, 500, 130);

    if (!appversionLabel_1) {
        appversionLabel_1 = FramedBoxLook::makeLabel(frame, "appversionLabel_1");
        appversionLabel_1->setWordWrap(false);
        appversionLabel_1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    if (!appversionLabel_2) {
        appversionLabel_2 = FramedBoxLook::makeLabel(frame, "appversionLabel_2");
        appversionLabel_2->setWordWrap(false);
        appversionLabel_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    const bool firstTime = !closeButton;
    if (!closeButton)
        closeButton = FramedBoxLook::makeButton(frame, "closeButton");
    if (!appversionLabel_1 || !appversionLabel_2 || !closeButton)
        return -1;

    // The caption is right-aligned and ends at 200, the version starts at 220, so the two texts
    // face each other across a gap of 20. Close is centred: (500 - 120) / 2 = 190.
    appversionLabel_1->setGeometry(20, 20, 180, 32);
    appversionLabel_2->setGeometry(220, 20, 260, 32);
    closeButton->setGeometry(190, 70, 120, 40);
    if (firstTime)
        closeFilter = BoxButtonFilters::makeSingle(closeButton);
    retranslateUi(frame);
    return 0;
}

// Leaves the version label alone, so the version set by the owner survives a language change.
void Ui_QAboutDialog::retranslateUi(QFrame* frame)
{
    FramedBoxLook::applyBackground(frame);
    frame->setWindowTitle(QCoreApplication::translate("QAboutDialog", "About"));
    if (appversionLabel_1)
        appversionLabel_1->setText(QCoreApplication::translate("QAboutDialog", "Version:"));
    if (closeButton)
        closeButton->setText(QCoreApplication::translate("QAboutDialog", "Close"));
}
