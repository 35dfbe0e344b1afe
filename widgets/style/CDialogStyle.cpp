#include "widgets/style/CDialogStyle.h"

#include "widgets/style/StyleByName.h"

#include <QApplication>
#include <QPointer>

CDialogStyle::CDialogStyle() : QProxyStyle(createStyleByName("Windows")) {}

CDialogStyle* CDialogStyle::instance()
{
    // Goes with the application; a later application gets a new one.
    static QPointer<CDialogStyle> style;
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
