/*
 * Builds the keypad's widgets on a frame supplied by the caller: one panel holding the row of
 * number fields, the title, the two command buttons and a block of keys on a grid of three columns
 * by four rows. setupUi works from the outside in, since each widget is created on its parent,
 * then links the tab order, fills in the translated texts and last connects slots by object name.
 * retranslateUi writes to widgets that setupUi creates, so it must not run before them.
 */
#include "widgets/keyboards/Ui_FrameIpAddrInput.h"

#include "widgets/keyboards/CIpLineEdit.h"
#include "widgets/keyboards/KeyboardForm.h"
#include "widgets/keyboards/KeyboardLooks.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

namespace {

// Left edges inside the key block. The step of 70 leaves 10 pixels between keys 60 wide, and the
// last column ends at 150 + 60 = 210, inside the block's width of 221.
constexpr int kIpPadColumnX[3] = {10, 80, 150};
constexpr int kIpPadRowY[4] = {10, 80, 150, 220};

// Column and row index the two position tables without a check, so column must be 0 to 2 and row 0
// to 3. Column 2, row 1 puts a key at (150, 80).
QPushButton* key(QWidget* block, const char* name, int column, int row, const QFont& font, const QString& sheet,
                 const char* text)
{
    QPushButton* button = KeyboardForm::makeKey(block, name, QRect(kIpPadColumnX[column], kIpPadRowY[row], 60, 60),
                                                font, sheet, QString::fromLatin1(text));
    // Strong focus lets Tab stop on the key as well as a click, which the tab chain in setupUi
    // counts on.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

CIpLineEdit* numberField(QWidget* parent, const char* name)
{
    auto* field = new CIpLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setFont(KeyboardForm::arial(24));
    // Three characters hold the largest part of an IPv4 address, 255. This limits the length only,
    // not the value.
    field->setMaxLength(3);
    // With this attribute Qt repaints the field when the pointer enters or leaves it, so a hover
    // look can show.
    field->setAttribute(Qt::WA_Hover, true);
    return field;
}

QLabel* dot(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(KeyboardForm::arial(48));
    label->setStyleSheet(KeyboardLooks::whiteText());
    label->setAlignment(Qt::AlignCenter);
    label->setText(QStringLiteral("."));
    return label;
}

}  // namespace

void Ui_FrameIpAddrInput::setupUi(QFrame* frame)
{
    KeyboardForm::setUpFrame(frame, "FrameIpAddrInput");
    frame->setFrameShape(QFrame::NoFrame);

    widget = KeyboardForm::makePanel(frame, "widget", QRect(540, 320, 491, 501));
    horizontalLayoutWidget = new QWidget(widget);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    horizontalLayoutWidget->setGeometry(30, 90, 431, 61);
    horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // Without spacing or margins the fields and dots share the whole 431x61 strip, and each dot
    // sits directly against its neighbours.
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    // The fields are added from 4 down to 1, so field 4 is the leftmost and holds the first number
    // of the address, while field 1 holds the last. Code that reads or fills them must keep this
    // reversed numbering.
    lineEdit_AddressField4 = numberField(horizontalLayoutWidget, "lineEdit_AddressField4");
    horizontalLayout->addWidget(lineEdit_AddressField4);
    label = dot(horizontalLayoutWidget, "label");
    horizontalLayout->addWidget(label);
    lineEdit_AddressField3 = numberField(horizontalLayoutWidget, "lineEdit_AddressField3");
    horizontalLayout->addWidget(lineEdit_AddressField3);
    label_2 = dot(horizontalLayoutWidget, "label_2");
    horizontalLayout->addWidget(label_2);
    lineEdit_AddressField2 = numberField(horizontalLayoutWidget, "lineEdit_AddressField2");
    horizontalLayout->addWidget(lineEdit_AddressField2);
    label_3 = dot(horizontalLayoutWidget, "label_3");
    horizontalLayout->addWidget(label_3);
    lineEdit_AddressField1 = numberField(horizontalLayoutWidget, "lineEdit_AddressField1");
    horizontalLayout->addWidget(lineEdit_AddressField1);

    label_PageTitle = KeyboardForm::makeTitle(widget, "label_PageTitle", QRect(30, 10, 451, 71), 28);
    pushBtn_Cancel = KeyboardForm::makePadButton(widget, "pushBtn_Cancel", QRect(270, 400, 193, 60), true);
    pushBtn_Ok = KeyboardForm::makePadButton(widget, "pushBtn_Ok", QRect(270, 330, 193, 60), true);
    widget_2 = KeyboardForm::makeKeyBlock(widget, "widget_2", QRect(30, 180, 221, 291));
    // The block is only a container: it takes no focus itself, while the keys in it have their own
    // focus policy.
    widget_2->setFocusPolicy(Qt::NoFocus);

    // One font and one style sheet serve the ten digits and the dot; backspace gets its own pair
    // below.
    const QFont digitFont = KeyboardForm::arial(25);
    const QString digitSheet = KeyboardLooks::characterKey(true);
    pushBtn_NoOne = key(widget_2, "pushBtn_NoOne", 0, 0, digitFont, digitSheet, "1");
    pushBtn_NoTwo = key(widget_2, "pushBtn_NoTwo", 1, 0, digitFont, digitSheet, "2");
    pushBtn_NoThree = key(widget_2, "pushBtn_NoThree", 2, 0, digitFont, digitSheet, "3");
    pushBtn_NoFour = key(widget_2, "pushBtn_NoFour", 0, 1, digitFont, digitSheet, "4");
    pushBtn_NoFive = key(widget_2, "pushBtn_NoFive", 1, 1, digitFont, digitSheet, "5");
    pushBtn_NoSix = key(widget_2, "pushBtn_NoSix", 2, 1, digitFont, digitSheet, "6");
    pushBtn_NoSeven = key(widget_2, "pushBtn_NoSeven", 0, 2, digitFont, digitSheet, "7");
    pushBtn_NoEight = key(widget_2, "pushBtn_NoEight", 1, 2, digitFont, digitSheet, "8");
    pushBtn_NoNine = key(widget_2, "pushBtn_NoNine", 2, 2, digitFont, digitSheet, "9");
    pushBtn_NoZero = key(widget_2, "pushBtn_NoZero", 0, 3, digitFont, digitSheet, "0");
    pushBtn_Dot = key(widget_2, "pushBtn_Dot", 1, 3, digitFont, digitSheet, ".");
    QFont backspaceFont(QStringLiteral("Times New Roman"), 18);
    backspaceFont.setBold(true);
    backspaceFont.setItalic(true);
    pushBtn_Backspace = key(widget_2, "pushBtn_Backspace", 2, 3, backspaceFont, KeyboardLooks::keypadBackspace(), "");

    // Tab goes through the fields from left to right, then to key 1, Done and Cancel, and only
    // after these to the other keys.
    QWidget* const chain[] = {lineEdit_AddressField4,
                              lineEdit_AddressField3,
                              lineEdit_AddressField2,
                              lineEdit_AddressField1,
                              pushBtn_NoOne,
                              pushBtn_Ok,
                              pushBtn_Cancel,
                              pushBtn_NoTwo,
                              pushBtn_NoThree,
                              pushBtn_NoFour,
                              pushBtn_NoFive,
                              pushBtn_NoSix,
                              pushBtn_NoSeven,
                              pushBtn_NoEight,
                              pushBtn_NoNine,
                              pushBtn_NoZero,
                              pushBtn_Dot,
                              pushBtn_Backspace};
    // Each step places a widget right after its predecessor, so the loop starts at 1 and must run
    // in list order: 18 widgets give 17 links.
    for (size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);

    retranslateUi(frame);
    // This looks up children by object name, so it has to follow their creation. Renaming
    // pushBtn_Ok, for instance, would cut it off from a slot called on_pushBtn_Ok_clicked.
    QMetaObject::connectSlotsByName(frame);
}

// Can be called again after a change of language. The digits and the dot are not translated and
// keep the text that setupUi gave them.
void Ui_FrameIpAddrInput::retranslateUi(QFrame* frame)
{
    frame->setWindowTitle(QCoreApplication::translate("FrameIpAddrInput", "Frame"));
    label_PageTitle->setText(QCoreApplication::translate("FrameIpAddrInput", "IP Address"));
    pushBtn_Cancel->setText(QCoreApplication::translate("FrameIpAddrInput", "Cancel"));
    pushBtn_Ok->setText(QCoreApplication::translate("FrameIpAddrInput", "Done"));
}
