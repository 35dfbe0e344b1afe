#include "widgets/style/CDialogStyle.h"

#include "widgets/style/SharedStyles.h"

#include <QApplication>

CDialogStyle::CDialogStyle() : QProxyStyle(SharedStyles::createNamed("Windows")) {}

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
