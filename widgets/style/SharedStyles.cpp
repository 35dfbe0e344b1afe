#include "widgets/style/SharedStyles.h"

#include "widgets/style/CDialogStyle.h"
#include "widgets/style/StyleByName.h"

#include <QApplication>
#include <QPointer>

namespace SharedStyles {

namespace {

// Made on first use and parented to the application, so it goes with it; a
// later application gets a new one.
QStyle* madeOnce(QPointer<QStyle>& style, const char* name)
{
    if (!style) {
        style = createStyleByName(name);
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

QStyle* fusion()
{
    static QPointer<QStyle> style;
    return madeOnce(style, "Fusion");
}

QStyle* windows()
{
    static QPointer<QStyle> style;
    return madeOnce(style, "Windows");
}

QStyle* noFocusRect() { return CDialogStyle::instance(); }

}  // namespace SharedStyles
