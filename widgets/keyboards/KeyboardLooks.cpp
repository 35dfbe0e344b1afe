/*
 * Builds the Qt style sheets of the keyboards' keys, edit field and panels as strings. Each key
 * function joins one rule per button state: picture turns a file name into a border-image
 * declaration inside pictureFolder, and rule wraps declarations in a selector's braces. pictureSet
 * names the files for a key's states and pictureKey turns such a set into a sheet. Nothing is
 * stored between calls, so a sheet depends on the arguments alone.
 */
#include "widgets/keyboards/KeyboardLooks.h"

namespace KeyboardLooks {

namespace {

const char* const kTransparent = "background-color:rgba(136, 136, 136, 0);border:none;";

QString picture(const QString& name) { return QStringLiteral("border-image:url(%1%2);").arg(pictureFolder(), name); }

QString picture(const char* name) { return picture(QString::fromLatin1(name)); }

QString rule(const char* selector, const QString& body)
{
    return QStringLiteral("%1{%2}\n").arg(QString::fromLatin1(selector), body);
}

}  // namespace

QString pictureFolder() { return QStringLiteral(":/common_buttons/images/common_button/kb/"); }

QString characterKey(bool hoverShowsBorder)
{
    const QString white = QStringLiteral("color:rgb(255, 255, 255);");
    const QString orange = QStringLiteral("color:rgb(255, 174, 33);");
    // Without the border picture, hovering changes just the text colour, and the black picture of
    // the base rule stays.
    QString hover = orange;
    if (hoverShowsBorder)
        hover += picture("kb_orange_border.png");
    // Between rules of equal weight the later one wins, so the pressed rule stands last. Its
    // longer selectors are needed too: on a key that is hovered and focused, :pressed alone has
    // one pseudo-state and would lose to :hover:focus with two.
    return rule("QPushButton", kTransparent + picture("kb_black_bg.png") + white)
        + rule("QPushButton:disabled", picture("kb_black_bg.png") + QStringLiteral("color:rgb(100, 100, 100);"))
        + rule("QPushButton:hover", hover) + rule("QPushButton:focus", picture("kb_orange_border.png") + white)
        + rule("QPushButton:hover:focus", picture("kb_orange_border.png") + orange)
        + rule("QPushButton:pressed, QPushButton:pressed:focus, QPushButton:pressed:hover:focus",
               picture("kb_red_border.png") + white);
}

PictureSet pictureSet(const QString& stem, const QString& variant)
{
    auto name = [&](char state, const QString& v) {
        return QStringLiteral("%1-%2%3.png").arg(stem, QString(QLatin1Char(state)), v);
    };
    // The order follows the fields of PictureSet, not the alphabet. With the stem "left" and no
    // variant, normal is left-a.png, disabled left-f.png and hovered left-b.png.
    return {name('a', variant), name('f', QString()), name('b', variant),
            name('e', variant), name('d', variant),   name('c', variant)};
}

QString keypadBackspace()
{
    PictureSet pictures = pictureSet(QStringLiteral("backspace_75x75"));
    // Until here hovered names backspace_75x75-b.png; now it names backspace_75x75-e.png, so this
    // key does not use the b picture.
    pictures.hovered = pictures.hoveredFocused;
    return pictureKey(pictures);
}

QString pictureKey(const PictureSet& pictures)
{
    const QString white = QStringLiteral("color:rgb(255, 255, 255);");
    const QString hover = QStringLiteral("color:rgb(255, 128, 43);");
    return rule("QPushButton", kTransparent + picture(pictures.normal) + white)
        + rule("QPushButton:disabled", picture(pictures.disabled) + QStringLiteral("color:rgb(67, 67, 67);"))
        + rule("QPushButton:hover", picture(pictures.hovered) + hover)
        + rule("QPushButton:focus", picture(pictures.focused) + white)
        + rule("QPushButton:hover:focus", picture(pictures.hoveredFocused) + hover)
        + rule("QPushButton:pressed, QPushButton:pressed:focus, QPushButton:pressed:hover:focus",
               picture(pictures.pressed) + white);
}

QString padButton(bool hoverShowsFocus)
{
    const QString white = QStringLiteral("color:rgb(255, 255, 255);");
    const QString orange = QStringLiteral("color:rgb(255, 172, 32);");
    const char* hoverPicture = hoverShowsFocus ? "num_pad_focus.png" : "num_pad_general.png";
    return rule("QPushButton", kTransparent + picture("num_pad_general.png") + white)
        + rule("QPushButton:disabled", picture("cancel-f.png") + QStringLiteral("color:rgb(99, 99, 99);"))
        + rule("QPushButton:hover", picture(hoverPicture) + orange)
        + rule("QPushButton:focus", picture("num_pad_focus.png") + white)
        + rule("QPushButton:hover:focus", picture("num_pad_focus.png") + orange)
        + rule("QPushButton:pressed, QPushButton:pressed:focus, QPushButton:pressed:hover:focus",
               picture("num_pad_press.png") + white);
}

QString editField()
{
    // Both looks have a border 2 pixels wide, so the text does not shift when the pointer enters.
    return QStringLiteral("QLineEdit{background-color:rgb(75, 75, 75);color:rgb(255, 255, 255);border:2px solid grey;"
                          "border-radius:5px;lineedit-password-character:42;}\n"
                          "QLineEdit:hover, QLineEdit:focus{background-color:rgb(255, 255, 255);color:rgb(0, 0, 0);"
                          "border:2px solid rgb(255, 174, 33);}\n");
}

QString dimmingBackground(const QString& frameName)
{
    // The object name limits the rule to the frame itself. A bare QFrame selector would also
    // colour the labels inside, since QLabel derives from QFrame.
    return QStringLiteral("QFrame#%1{background-color:rgba(207, 207, 207, 96);}").arg(frameName);
}

QString panel(const QString& widgetName)
{
    return QStringLiteral("QWidget#%1{background-color:rgb(25, 25, 25);border-radius:5px;}").arg(widgetName);
}

QString keyBlock(const QString& widgetName)
{
    return QStringLiteral("QWidget#%1{background-color:rgba(100, 100, 100, 120);border-radius:5px;}").arg(widgetName);
}

// There is no selector, so Qt applies this to the widget that gets the sheet and to its children.
QString whiteText() { return QStringLiteral("color:rgb(255, 255, 255);background-color:transparent;"); }

}  // namespace KeyboardLooks
