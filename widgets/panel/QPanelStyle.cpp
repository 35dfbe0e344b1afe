/*
 * Answers the two slider button hints itself and passes other hints to the base style. The shared
 * instance is created on first use as a child of qApp, which deletes it, so the application object
 * must exist before that call.
 */
#include "widgets/panel/QPanelStyle.h"

#include "widgets/style/StyleByName.h"

#include <QApplication>

QPanelStyle::QPanelStyle() : QProxyStyle(createStyleByName("Fusion")) {}

QPanelStyle* QPanelStyle::instance()
{
    static QPanelStyle* style = nullptr;
    if (!style) {
        style = new QPanelStyle;
        style->setParent(qApp);
    }
    return style;
}

int QPanelStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const
{
    if (hint == SH_Slider_AbsoluteSetButtons)
        return Qt::LeftButton;
    if (hint == SH_Slider_PageSetButtons)
        return Qt::RightButton;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
