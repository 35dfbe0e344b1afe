#include "widgets/style/SharedStyles.h"

#include "widgets/style/CDialogStyle.h"
#include "widgets/style/StyleByName.h"

#include <QApplication>

namespace SharedStyles {

QStyle* fusion()
{
    static QStyle* style = nullptr;
    if (!style) {
        style = createStyleByName("Fusion");
        style->setParent(qApp);
    }
    return style;
}

QStyle* noFocusRect() { return CDialogStyle::instance(); }

}  // namespace SharedStyles
