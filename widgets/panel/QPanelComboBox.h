#pragma once
#include <QComboBox>

// A combo box that reports when its list opens and closes.
class QPanelComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit QPanelComboBox(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

signals:
    void popupChanged(bool shown);
};
