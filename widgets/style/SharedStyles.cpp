#include "widgets/style/SharedStyles.h"

#include "widgets/style/CDialogStyle.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace SharedStyles {

QStyle* createNamed(const char* name)
{
    QStyle* style = QStyleFactory::create(QString::fromLatin1(name));
    if (!style)
        style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style)
        style = new QProxyStyle;
    return style;
}

QStyle* fusion()
{
    static QStyle* style = nullptr;
    if (!style) {
        style = createNamed("Fusion");
        style->setParent(qApp);
    }
    return style;
}

QStyle* noFocusRect()
{
    return CDialogStyle::instance();
}

}  // namespace SharedStyles
