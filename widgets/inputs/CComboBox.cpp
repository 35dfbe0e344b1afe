/*
 * Fills the list with indented items whose size hints depend on the box's size at insertion, so
 * the box should have its size first.
 */
#include "widgets/inputs/CComboBox.h"

#include "widgets/style/SharedStyles.h"

#include <QAbstractItemModel>

CComboBox::CComboBox(QWidget* parent) : QComboBox(parent) { setStyle(SharedStyles::fusion()); }

CComboBox::~CComboBox() = default;

void CComboBox::insertItem(int index, const QString& text, const QVariant& userData)
{
    QComboBox::insertItem(index, QStringLiteral(" %1").arg(text), userData);
    const QRect box = geometry();
    // A box of 200 by 60 gives a hint of 200 by 35.
    model()->setData(model()->index(index, 0), QSize(box.width(), box.height() - 25), Qt::SizeHintRole);
}

void CComboBox::insertItems(int index, const QStringList& list)
{
    for (int i = 0; i < list.size(); ++i)
        insertItem(index + i, list.at(i));
}
