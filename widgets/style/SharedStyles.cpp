#include "widgets/style/SharedStyles.h"

#include "widgets/style/CDialogStyle.h"
#include "widgets/style/FocusMarkStyle.h"
#include "widgets/style/StyleByName.h"

#include <QApplication>
#include <QPointer>

namespace SharedStyles {

namespace {

// Made on first use and parented to the application, so it goes with it; a
// later application gets a new one.
QStyle* madeOnce(QPointer<QStyle>& style, QStyle* (*make)())
{
    if (!style) {
        style = make();
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

QStyle* fusion()
{
    static QPointer<QStyle> style;
    return madeOnce(style, [] { return createStyleByName("Fusion"); });
}

QStyle* windows()
{
    static QPointer<QStyle> style;
    return madeOnce(style, [] { return createStyleByName("Windows"); });
}

QStyle* noFocusRect() { return CDialogStyle::instance(); }

QStyle* focusMark()
{
    static QPointer<QStyle> style;
    return madeOnce(style, []() -> QStyle* { return new FocusMarkStyle; });
}

}  // namespace SharedStyles
