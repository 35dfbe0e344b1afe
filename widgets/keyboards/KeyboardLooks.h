#pragma once
#include <QString>

// Style sheets of the on-screen keyboards. Pictures come from
// ":/common_buttons/images/common_button/kb/" and are drawn with
// border-image, so they stretch with keys that are rescaled.
namespace KeyboardLooks {

// The picture folder of the keyboards, with a trailing slash.
QString pictureFolder();

// A character key: the black key picture with white text, grey text when
// disabled, orange text when hovered, the orange border when focused and the
// red border when pressed. hoverShowsBorder: hovering also shows the orange
// border.
QString characterKey(bool hoverShowsBorder = false);

// The six pictures of a picture key, by state.
struct PictureSet {
    QString normal;
    QString disabled;
    QString hovered;
    QString hoveredFocused;
    QString focused;
    QString pressed;
};
// The pictures "<stem>-<state><variant>.png" with the states a (normal),
// b (hovered), c (pressed), d (focused), e (hovered and focused), and
// "<stem>-f.png" when disabled.
PictureSet pictureSet(const QString& stem, const QString& variant = QString());
// A picture key (space bar, backspace, Shift, ...): white text, rgb(67, 67, 67)
// when disabled, rgb(255, 128, 43) when hovered.
QString pictureKey(const PictureSet& pictures);
// The keypads' backspace ("backspace_75x75-*.png", hovered shown as hovered
// and focused).
QString keypadBackspace();

// Cancel and Done of the keypads. hoverShowsFocus: hovering shows the focus
// picture instead of the normal one.
QString padButton(bool hoverShowsFocus = false);

// The one-line edit field: dark grey with white text, white with black text
// and an orange border while hovered or focused; password character "*".
QString editField();

// The translucent grey that dims the parent, for the frame named frameName.
QString dimmingBackground(const QString& frameName);
// The dark panel and the key block, for the widget named widgetName.
QString panel(const QString& widgetName);
QString keyBlock(const QString& widgetName);
// White text on the panel (title labels, the address dots).
QString whiteText();

}  // namespace KeyboardLooks
