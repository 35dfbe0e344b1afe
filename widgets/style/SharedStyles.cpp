#include "widgets/style/SharedStyles.h"

#include "widgets/style/CDialogStyle.h"
#include "widgets/style/StyleByName.h"

#include <QApplication>
#include <QPointer>

namespace SharedStyles {

QStyle* fusion()
{
    // Goes with the application; a later application gets a new one.
    static QPointer<QStyle> style;
    if (!style) {
        style = createStyleByName("Fusion");
        style->setParent(qApp);
    }
    return style;
}

QStyle* noFocusRect() { return CDialogStyle::instance(); }

}  // namespace SharedStyles
