/*
 * Looks a style up by name, testing for the null that QStyleFactory returns on an unknown key.
 */
#include "widgets/style/StyleByName.h"

#include <QProxyStyle>
#include <QStyleFactory>

QStyle* createStyleByName(const char* name)
{
    QStyle* style = QStyleFactory::create(QString::fromLatin1(name));
    if (!style)
        style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (!style)
        style = new QProxyStyle;
    return style;
}
