/*
 * Applies one parent size to a keyboard: it works out and logs the scale factors, resizes the
 * frame, then has the scaler lay out the recorded widgets and centre the panel. Widgets and panel
 * must be set before fit().
 */
#include "widgets/keyboards/KeyboardFitting.h"

#include "core/DebugLog.h"
#include "widgets/style/SharedStyles.h"

#include <QWidget>

void KeyboardFitting::styleRecordedButtons() const
{
    for (QWidget* w : m_scaler.widgets()) {
        if (qstrcmp(w->metaObject()->className(), "QPushButton") == 0)
            w->setStyle(SharedStyles::noFocusRect());
    }
}

void KeyboardFitting::fit(QWidget* frame, int w, int h)
{
    const QSize screen(w, h);
    const double fw = DesignScaler::factorX(screen);
    const double fh = DesignScaler::factorY(screen);
    if (m_logStyle == LogStyle::Colon)
        DebugOutput("%s :width: %d , height %d , fWScale %f , fHScale %f\n", m_unitName, w, h, fw, fh);
    else
        DebugOutput("%s, width: %d , height %d , fWScale %f , fHScale %f\n", m_unitName, w, h, fw, fh);
    // Stored before the resize, so code run by the frame's resize event already gets the new size
    // from appliedSize().
    m_width = w;
    m_height = h;
    frame->resize(w, h);
    m_scaler.applyCentring(screen, m_panel);
}

QSize KeyboardFitting::parentSize(const QWidget* parent)
{
    return parent ? parent->size() : QSize(DesignScaler::kDesignWidth, DesignScaler::kDesignHeight);
}
