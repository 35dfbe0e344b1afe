// The live side panel's control pad, once per state. The panel draws the
// background picture (H) and each button paints its own rectangle out of the
// picture of its state, so every control lies exactly inside its button's
// rectangle and everything outside the rectangles is the same in all seven.
#include "ButtonLook.h"
#include "Drawers.h"
#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>

namespace drawers {
namespace {

struct PadButton {
    QRect rect;  // relative to the pad's top-left corner
    const char* glyph;
    bool shown;  // false: the panel never shows it
};

// The pad's buttons, in the panel's button order.
const PadButton kPadButtons[] = {
    {{10, 7, 40, 40}, "record", true},       {{51, 7, 40, 40}, "speaker", true},
    {{92, 7, 40, 40}, "microphone", false},  {{133, 7, 40, 40}, "camera", false},
    {{158, 57, 42, 44}, "upleft", true},     {{200, 57, 34, 44}, "up", true},
    {{234, 57, 42, 44}, "upright", true},    {{158, 101, 42, 30}, "left", true},
    {{200, 101, 34, 30}, "home", true},      {{234, 101, 42, 30}, "right", true},
    {{158, 131, 42, 44}, "downleft", true},  {{200, 131, 34, 44}, "down", true},
    {{234, 131, 42, 44}, "downright", true}, {{10, 186, 56, 40}, "focusnear", true},
    {{66, 186, 56, 40}, "focusfar", true},   {{140, 186, 43, 40}, "magnifier", true},
    {{187, 186, 44, 40}, "zoomout", true},   {{231, 186, 43, 40}, "zoomin", true},
};

void padBase(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, palette::panelLight());
    g.setColorAt(1.0, palette::panel());
    p.setPen(QPen(palette::panelBorder(), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    // Dish of the direction cluster and wells of the two button rows.
    p.setPen(QPen(palette::panelShade(), 1.0));
    p.setBrush(QColor(160, 184, 212, 70));
    p.drawEllipse(QPointF(217, 116), 61, 61);
    p.drawRoundedRect(QRectF(7.5, 4.5, 86, 45), 6, 6);
    p.drawRoundedRect(QRectF(7.5, 183.5, 117, 45), 6, 6);
    p.drawRoundedRect(QRectF(137.5, 183.5, 139, 45), 6, 6);
    p.setPen(QPen(palette::panelShade(), 1.0));
    p.drawLine(QPointF(10, 56.5), QPointF(150, 56.5));
}

ButtonState stateOfSkin(const QString& letter, bool* known)
{
    *known = true;
    if (letter == QLatin1String("N"))
        return ButtonState::Normal;
    if (letter == QLatin1String("S"))
        return ButtonState::Pressed;
    if (letter == QLatin1String("MI"))
        return ButtonState::Hover;
    if (letter == QLatin1String("CN"))
        return ButtonState::Checked;
    if (letter == QLatin1String("CS"))
        return ButtonState::CheckedPressed;
    if (letter == QLatin1String("CMI"))
        return ButtonState::CheckedHover;
    *known = letter == QLatin1String("H");
    return ButtonState::Normal;
}

}  // namespace

QList<QImage> padSkin(const PictureEntry& entry)
{
    bool known = false;
    const ButtonState state = stateOfSkin(entry.argument, &known);
    if (!known)
        return {};
    QImage image = blankPicture(entry);
    QPainter p(&image);
    padBase(p, QRectF(0, 0, entry.width(), entry.height));
    if (entry.argument != QLatin1String("H")) {
        for (const PadButton& button : kPadButtons) {
            if (!button.shown)
                continue;
            p.save();
            p.setClipRect(button.rect);
            buttonlook::drawPanelButton(p, QRectF(button.rect).adjusted(1, 1, -1, -1), state,
                                        QString::fromLatin1(button.glyph));
            p.restore();
        }
    }
    return {image};
}

}  // namespace drawers
