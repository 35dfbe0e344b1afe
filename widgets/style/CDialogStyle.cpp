/*
 * Swallows the focus rectangle and forwards other primitives to the base style. The shared
 * instance is created on first use and parented to qApp, so the application object must exist by
 * then.
 */
#include "widgets/style/CDialogStyle.h"

#include "widgets/style/StyleByName.h"

#include <QApplication>

CDialogStyle::CDialogStyle() : QProxyStyle(createStyleByName("Windows")) {}

CDialogStyle* CDialogStyle::instance()
{
    static CDialogStyle* style = nullptr;
    if (!style) {
        style = new CDialogStyle;
        style->setParent(qApp);
    }
    return style;
}

void CDialogStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
