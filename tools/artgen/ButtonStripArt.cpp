// Button strips of the bars: one frame per state, side by side, in the
// order the strip buttons take them (normal, hover, pressed, checked,
// checked-hover, checked-pressed, disabled).
#include "ButtonLook.h"
#include "Drawers.h"

#include <QPainter>

namespace drawers {

QList<QImage> buttonStrip(const PictureSpec& spec)
{
    if (!glyphs::exists(spec.argument))
        return {};
    QImage image = blankPicture(spec);
    QPainter p(&image);
    for (int frame = 0; frame < spec.frames; ++frame) {
        const QRectF cell(frame * spec.frameWidth, 0, spec.frameWidth, spec.height);
        p.save();
        p.setClipRect(cell);
        buttonlook::drawPanelButton(p, cell, buttonlook::stripFrameState(frame), spec.argument);
        p.restore();
    }
    return {image};
}

} // namespace drawers
