/*
 * Makes the building blocks of the keyboard forms: the frame set-up, panel, key block, title, edit
 * field and keys, each with its object name, design geometry, font and look. New widgets belong to
 * the parent passed in, which deletes them. A form calls setUpFrame() on its frame and creates the
 * rest below it, since the edit fields take their look from the frame's style sheet.
 */
#include "widgets/keyboards/KeyboardForm.h"

#include "widgets/keyboards/KeyboardLooks.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace KeyboardForm {

QFont arial(int pointSize, bool bold)
{
    QFont font(QStringLiteral("Arial"), pointSize);
    if (bold)
        font.setBold(true);
    return font;
}

void setUpFrame(QFrame* frame, const char* defaultName)
{
    // A name the owner has already given is kept. The name must be settled before the style sheet
    // is built, because the sheet is made from it.
    if (frame->objectName().isEmpty())
        frame->setObjectName(QString::fromLatin1(defaultName));
    frame->resize(1920, 1080);
    frame->setFont(arial(12));
    frame->setFocusPolicy(Qt::NoFocus);
    // The edit fields' look goes into the frame's sheet: a line edit with a
    // sheet of its own under a parent with a sheet would miss the password
    // character.
    frame->setStyleSheet(KeyboardLooks::dimmingBackground(frame->objectName()) + QLatin1Char('\n')
                         + KeyboardLooks::editField());
}

QWidget* makePanel(QWidget* parent, const char* objectName, const QRect& geometry)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QString::fromLatin1(objectName));
    panel->setGeometry(geometry);
    panel->setFont(arial(12));
    panel->setFocusPolicy(Qt::StrongFocus);
    // Has Qt paint the background the style sheet asks for on this plain widget.
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(KeyboardLooks::panel(panel->objectName()));
    return panel;
}

QWidget* makeKeyBlock(QWidget* parent, const char* objectName, const QRect& geometry)
{
    auto* block = new QWidget(parent);
    block->setObjectName(QString::fromLatin1(objectName));
    block->setGeometry(geometry);
    block->setFont(arial(12));
    block->setAttribute(Qt::WA_StyledBackground, true);
    block->setStyleSheet(KeyboardLooks::keyBlock(block->objectName()));
    return block;
}

QLabel* makeTitle(QWidget* parent, const char* objectName, const QRect& geometry, int pointSize)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setGeometry(geometry);
    label->setFont(arial(pointSize));
    label->setStyleSheet(KeyboardLooks::whiteText());
    label->setWordWrap(true);
    return label;
}

// Sets no style sheet of its own; the look comes down from the one setUpFrame() puts on the frame.
QLineEdit* makeEditField(QWidget* parent, const char* objectName, const QRect& geometry, int pointSize)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setGeometry(geometry);
    edit->setFont(arial(pointSize));
    // Replaces the text cursor a line edit normally shows under the pointer.
    edit->setCursor(Qt::ArrowCursor);
    edit->setFrame(true);
    edit->setAttribute(Qt::WA_Hover, true);
    return edit;
}

QPushButton* makeKey(QWidget* parent, const char* objectName, const QRect& geometry, const QFont& font,
                     const QString& styleSheet, const QString& text)
{
    auto* key = new QPushButton(parent);
    key->setObjectName(QString::fromLatin1(objectName));
    key->setGeometry(geometry);
    key->setFont(font);
    // Makes the key repaint when the pointer enters or leaves, so hover rules in its sheet take
    // effect.
    key->setAttribute(Qt::WA_Hover, true);
    key->setStyleSheet(styleSheet);
    key->setText(text);
    return key;
}

// Pad buttons share one bold font; only whether hovering looks like focus is left to the caller.
QPushButton* makePadButton(QWidget* parent, const char* objectName, const QRect& geometry, bool hoverShowsFocus)
{
    return makeKey(parent, objectName, geometry, arial(18, true), KeyboardLooks::padButton(hoverShowsFocus));
}

}  // namespace KeyboardForm
