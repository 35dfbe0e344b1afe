/*
 * Builds the notice dialog's widgets at fixed coordinates in the 1920x1080 design and makes them
 * children of the dialog, so Qt destroys them with it. setupUi runs once per dialog: it creates
 * and places the widgets, has retranslateUi fill in the texts, and then connects the dialog's
 * slots by object name. Both buttons come from one helper and share one style sheet, which other
 * text buttons can fetch too.
 */
#include "widgets/boxes/CDialogUi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

// Order matters here: between rules with equally many states, the later one wins. A pressed button
// under the pointer therefore looks pressed, not hovered. The pressed:focus rule is needed because
// hover:focus, with two states, would beat plain pressed on a focused button. The hover rule sets
// no picture, so the one from the base rule stays.
const char* Ui_CDialog::buttonStyleSheet()
{
    return "QPushButton{border:none;background-color:rgba(136, 136, 136,0);"
           "border-image:url(:/common_buttons/images/common_button/bt_general.png);"
           "color:rgb(255, 255, 255);}\n"
           "QPushButton:disabled{border:none;"
           "border-image:url(:/common_buttons/images/common_button/bt_general.png);"
           "color:rgb(100, 100, 100);}\n"
           "QPushButton:hover{border:none;color:rgb(255, 174, 33);}\n"
           "QPushButton:focus{border:none;"
           "border-image:url(:/common_buttons/images/common_button/bt_focus.png);"
           "color:rgb(255, 255, 255);}\n"
           "QPushButton:hover:focus{border:none;"
           "border-image:url(:/common_buttons/images/common_button/bt_focus.png);"
           "color:rgb(255, 174, 33);}\n"
           "QPushButton:pressed{border:none;"
           "border-image:url(:/common_buttons/images/common_button/bt_press.png);"
           "color:rgb(255, 255, 255);}\n"
           "QPushButton:pressed:focus{border:none;"
           "border-image:url(:/common_buttons/images/common_button/bt_press.png);"
           "color:rgb(255, 255, 255);}";
}

static QPushButton* makeButton(QDialog* dialog, const char* objectName, const QRect& geometry)
{
    auto* button = new QPushButton(dialog);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setGeometry(geometry);
    QFont font(QStringLiteral("Arial"), 17);
    font.setBold(true);
    button->setFont(font);
    button->setAutoFillBackground(false);
    button->setStyleSheet(QString::fromLatin1(Ui_CDialog::buttonStyleSheet()));
    return button;
}

void Ui_CDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("CDialog"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setModal(true);
    dialog->resize(621, 446);
    dialog->setFocusPolicy(Qt::NoFocus);

    // OK ends at x = 440 + 151 = 591, flush with the text area's right edge (30 + 561). Cancel
    // ends at 280 + 151 = 431, which leaves a gap of 9.
    pushButton_Ok = makeButton(dialog, "pushButton_Ok", QRect(440, 385, 151, 51));

    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(30, 100, 561, 271);
    label->setFont(QFont(QStringLiteral("Arial"), 18));
    label->setToolTip(QString());
    label->setStyleSheet(QStringLiteral("QLabel{\nbackground-color: rgb(239, 239, 239);\nborder: 2px solid gray;\t\n"
                                        "border-radius:10px;\ncolor: rgb(0, 0, 0);\n}"));
    label->setText(QString());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);

    pushButton_Cancel = makeButton(dialog, "pushButton_Cancel", QRect(280, 385, 151, 51));

    label_PageTitle = new QLabel(dialog);
    label_PageTitle->setObjectName(QStringLiteral("label_PageTitle"));
    label_PageTitle->setGeometry(30, 20, 561, 51);
    label_PageTitle->setFont(QFont(QStringLiteral("Arial"), 28));
    label_PageTitle->setStyleSheet(QStringLiteral("QLabel{\ncolor : rgb(0,0,0);\n}"));

    retranslateUi(dialog);
    // This matches slots named on_<object name>_<signal> to existing children, so it has to come
    // after the buttons are made and named. Renaming pushButton_Ok or pushButton_Cancel without
    // renaming its slot would leave that button unconnected.
    QMetaObject::connectSlotsByName(dialog);
}

// Uses the widget pointers without testing them, so it may run only after setupUi has made them.
// It also puts the title back to "Notice", so a different title has to be set again afterwards.
void Ui_CDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("CDialog", "Torv"));
    pushButton_Ok->setText(QCoreApplication::translate("CDialog", "OK"));
    pushButton_Cancel->setText(QCoreApplication::translate("CDialog", "Cancel"));
    label_PageTitle->setText(QCoreApplication::translate("CDialog", "Notice"));
}
