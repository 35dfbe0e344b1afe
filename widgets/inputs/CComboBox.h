#pragma once
#include <QComboBox>

// The login page's language list: drawn in the toolkit's Fusion style, its
// items indented by one blank and given a fixed height.
class CComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr);
    ~CComboBox() override;

    // Inserts " text" at index with userData, and gives the item the size
    // hint (box width, box height - 25) taken from the box's size now.
    void insertItem(int index, const QString& text, const QVariant& userData = QVariant());
    // insertItem for each text in turn, at index, index + 1, ...
    void insertItems(int index, const QStringList& list);
};
