// Button strips of the bars: one frame per state, side by side, in the
// order the strip buttons take them (normal, hover, pressed, checked,
// checked-hover, checked-pressed, disabled).
#include "ButtonLook.h"
#include "Drawers.h"

#include <QPainter>

namespace drawers {

QList<QImage> buttonStrip(const PictureEntry& entry)
{
    if (!glyphs::exists(entry.argument))
        return {};
    QImage image = blankPicture(entry);
    QPainter p(&image);
    for (int frame = 0; frame < entry.frames; ++frame) {
        const QRectF cell(frame * entry.frameWidth, 0, entry.frameWidth, entry.height);
        p.save();
        p.setClipRect(cell);
        buttonlook::drawPanelButton(p, cell, buttonlook::stripFrameState(frame), entry.argument);
        p.restore();
    }
    return {image};
}

}  // namespace drawers
